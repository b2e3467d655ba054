/*
 * Reads settings from the cloud's remote config and converts their text to the type asked for.
 * Init waits for the cloud client and then fetches, and the outcome is announced through
 * FirebaseManager. The scalar getters share Read, which falls back to the caller's default and
 * registers it.
 */
#include "framework/cloud/config/remote_config_provider.h"

#include "framework/cloud/firebase_manager.h"
#include "platform/ports/cloud/cloud_remote_config.h"

#include <QJsonDocument>

namespace zemko {

void FirebaseConfigProvider::Init() {
    // Fetches at once if the client is already running, and otherwise when it starts.
    FirebaseManager::WhenInitialized(this, [this] { Fetch(); });
}

Task<> FirebaseConfigProvider::Fetch() {
    const bool activated = co_await CloudRemoteConfig::Ins().FetchAndActivate();
    FirebaseManager::NotifyRemoteConfigFetchedCompleted(activated);
}

void FirebaseConfigProvider::SetDefault(const QString& key, const QVariant& value) {
    CloudRemoteConfig::Ins().SetDefault(key, value.toString());
}

/// `convert` has the shape of QString::toDouble().
template <class T, class Convert>
T FirebaseConfigProvider::Read(const QString& key, const T& defaultValue, Convert convert) {
    if (const auto text = CloudRemoteConfig::Ins().Value(key)) {
        // Starts as true because the converter for strings never touches the flag; any text is a
        // valid string.
        bool converted = true;
        if (const T value = convert(*text, &converted); converted)
            return value;
    }
    SetDefault(key, defaultValue);
    return defaultValue;
}

int FirebaseConfigProvider::GetInt(const QString& key, int defaultValue) {
    return static_cast<int>(GetLong(key, defaultValue));
}

qint64 FirebaseConfigProvider::GetLong(const QString& key, qint64 defaultValue) {
    return Read(key, defaultValue,
                [](const QString& text, bool* ok) { return text.toLongLong(ok); });
}

double FirebaseConfigProvider::GetDouble(const QString& key, double defaultValue) {
    return Read(key, defaultValue, [](const QString& text, bool* ok) { return text.toDouble(ok); });
}

QString FirebaseConfigProvider::GetString(const QString& key, const QString& defaultValue) {
    return Read(key, defaultValue, [](const QString& text, bool*) { return text; });
}

bool FirebaseConfigProvider::GetBool(const QString& key, bool defaultValue) {
    return Read(key, defaultValue, [](const QString& text, bool* ok) {
        // " Yes " becomes "yes" and reads as true. "maybe" is in neither list, so the flag turns
        // false and Read returns the default.
        const QString word = text.trimmed().toLower();
        const bool yes = QStringList{"true", "1", "yes", "on"}.contains(word);
        *ok = yes || QStringList{"false", "0", "no", "off"}.contains(word);
        return yes;
    });
}

QJsonObject FirebaseConfigProvider::GetFields(const QString& key) {
    const QString text = CloudRemoteConfig::Ins().Value(key).value_or(QString());
    // Missing or malformed JSON gives an empty object, which names no fields, so Get leaves the
    // default record as it was.
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace zemko
