#pragma once

#include "platform/base/event.h"
#include "platform/engine/runtime.h"

#include <QSettings>

namespace zemko {

/// Small values in a plain file, which outlive a logout. Written at once. Never for secrets.
class Preferences : public Service<Preferences> {
public:
    /// In the data folder, with the lock that QSettings takes beside it (StoreNames::Settings).
    static constexpr char kFile[] = "preferences.ini";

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

    /// A change that is not written, because what is at the file or its lock is not the app's:
    /// the path and why.
    Event<const QString&> writeRefused;

    /// Where the start put what stood at the file's name and could not be read whole (rubbish, or
    /// a folder), so that the settings began again from their defaults; empty when nothing was.
    const QString& SetAsideAs() const { return setAsideAs; }

private:
    void Set(const QString& key, const QVariant& value);
    /// Whether a change may be made and written now. Every change passes here first, and is
    /// not made where it cannot be written: QSettings would write it later by itself.
    bool MayWrite();
    void Flush();
    /// What QSettings may be given to read: `path`, where nothing is there or the user's own
    /// within the bound; otherwise no file at all, since QSettings reads whole, and at once, what
    /// it is given, and a FIFO there would hold it until a writer came. A file of the user's over
    /// the bound is moved aside first, as `setAsideAs`, in a run that may write.
    static QString Readable(const QString& path, QString& setAsideAs);

    const QString path;
    QString setAsideAs;
    /// Of no file, and so never read nor written, where `path` could not be read at the start.
    QSettings file;
};

} // namespace zemko
