#pragma once

#include "platform/engine/runtime.h"

#include <QSettings>

namespace zemko {

/// Small values in a plain file, which outlive a logout. Written at once. Never for secrets.
class Preferences : public Service<Preferences> {
public:
    Preferences();

    bool HasKey(const QString& key) const { return file.contains(key); }
    void DeleteKey(const QString& key);

    int GetInt(const QString& key, int fallback = 0) const {
        return file.value(key, fallback).toInt();
    }
    float GetFloat(const QString& key, float fallback = 0) const {
        return file.value(key, fallback).toFloat();
    }
    QString GetString(const QString& key, const QString& fallback = {}) const {
        return file.value(key, fallback).toString();
    }

    void SetInt(const QString& key, int value) { Set(key, value); }
    void SetFloat(const QString& key, float value) { Set(key, double(value)); }
    void SetString(const QString& key, const QString& value) { Set(key, value); }

private:
    void Set(const QString& key, const QVariant& value);
    bool IsOwnFile() const;
    void Flush();

    const QString path;
    /// Of no file, and so never read nor written, where `path` was not the user's own at the start:
    /// QSettings reads what it is given at once, and a FIFO there would hold it until a writer
    /// came.
    QSettings file;
};

} // namespace zemko
