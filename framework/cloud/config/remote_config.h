/*
 * Gives static access to remote settings through a single replaceable provider held in shared
 * state. Reads are forwarded to whichever provider is installed: at first one that echoes the
 * defaults, and after Init one backed by the cloud.
 */
#pragma once

#include "framework/cloud/config/remote_config_provider.h"
#include "platform/engine/runtime.h"

namespace zemko {

/// Typed remote settings. Until values have been fetched, every read gives its default.
class RemoteConfig {
public:
    /// Each call starts one fetch.
    static void Init() {
        // Installed before the next line, which reaches the new provider through Provider(). An
        // earlier provider is destroyed here.
        State::Ins().configProvider = std::make_unique<FirebaseConfigProvider>();
        Provider().Init();
    }

    static int GetInt(const QString& key, int defaultValue) {
        return Provider().GetInt(key, defaultValue);
    }
    static qint64 GetLong(const QString& key, qint64 defaultValue) {
        return Provider().GetLong(key, defaultValue);
    }
    static double GetDouble(const QString& key, double defaultValue) {
        return Provider().GetDouble(key, defaultValue);
    }
    static QString GetString(const QString& key, const QString& defaultValue) {
        return Provider().GetString(key, defaultValue);
    }
    static bool GetBool(const QString& key, bool defaultValue) {
        return Provider().GetBool(key, defaultValue);
    }

    template <Json::Record T>
    static T Get(const QString& key, T defaultValue) {
        return Provider().Get(key, std::move(defaultValue));
    }
    template <Json::Record T>
    static T GetObject(const QString& key, T defaultValue) {
        return Get(key, std::move(defaultValue));
    }

private:
    struct State : Service<State> {
        // Starts with a working provider, so that Provider() has something to dereference when a
        // setting is read before Init.
        std::unique_ptr<RemoteConfigProvider> configProvider =
            std::make_unique<DefaultsConfigProvider>();
    };

    static RemoteConfigProvider& Provider() { return *State::Ins().configProvider; }
};

} // namespace zemko
