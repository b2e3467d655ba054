#pragma once

#include "platform/base/json.h"
#include "platform/engine/task.h"

#include <QVariant>

namespace zemko {

/// A source of remote settings. A getter never fails: its default stands in for a value that is
/// missing or does not convert.
class RemoteConfigProvider {
public:
    virtual ~RemoteConfigProvider() = default;

    virtual void Init() = 0;
    virtual void SetDefault(const QString& key, const QVariant& value) = 0;
    virtual int GetInt(const QString& key, int defaultValue) = 0;
    virtual qint64 GetLong(const QString& key, qint64 defaultValue) = 0;
    virtual double GetDouble(const QString& key, double defaultValue) = 0;
    virtual QString GetString(const QString& key, const QString& defaultValue) = 0;
    virtual bool GetBool(const QString& key, bool defaultValue) = 0;

    /// The default record, with the fields that the key's JSON names replaced.
    template <Json::Record T>
    T Get(const QString& key, T defaultValue) {
        Json::ReadInto(GetFields(key), defaultValue);
        return defaultValue;
    }

protected:
    virtual QJsonObject GetFields(const QString& key) = 0;
};

/// Answers every key with the caller's default.
class DefaultsConfigProvider : public RemoteConfigProvider {
public:
    void Init() override {}
    void SetDefault(const QString&, const QVariant&) override {}
    int GetInt(const QString&, int defaultValue) override { return defaultValue; }
    qint64 GetLong(const QString&, qint64 defaultValue) override { return defaultValue; }
    double GetDouble(const QString&, double defaultValue) override { return defaultValue; }
    QString GetString(const QString&, const QString& defaultValue) override { return defaultValue; }
    bool GetBool(const QString&, bool defaultValue) override { return defaultValue; }

protected:
    QJsonObject GetFields(const QString&) override { return {}; }
};

/// Fetches the cloud's values once the client has started. A default that had to stand in is
/// registered with the service.
class FirebaseConfigProvider : public RemoteConfigProvider, public Trackable {
public:
    void Init() override;
    void SetDefault(const QString& key, const QVariant& value) override;
    int GetInt(const QString& key, int defaultValue) override;
    qint64 GetLong(const QString& key, qint64 defaultValue) override;
    double GetDouble(const QString& key, double defaultValue) override;
    QString GetString(const QString& key, const QString& defaultValue) override;
    bool GetBool(const QString& key, bool defaultValue) override;

protected:
    QJsonObject GetFields(const QString& key) override;

private:
    Task<> Fetch();
    template <class T, class Convert>
    T Read(const QString& key, const T& defaultValue, Convert convert);
};

} // namespace zemko
