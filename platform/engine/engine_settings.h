#pragma once

#include <QString>

#include <boost/describe.hpp>

namespace zemko {

/// Which phone the app behaves as.
enum class DevicePlatform { Android, Apple };
BOOST_DESCRIBE_ENUM(DevicePlatform, Android, Apple)

/// The app's identity, from GameAssets/EngineSettings.json.
struct EngineSettings {
    static const EngineSettings& Ins();

    /// The version that people see, such as "1.0.0".
    static QString Version();

    QString identifier;
    int versionCode = 1;
    DevicePlatform platform = DevicePlatform::Android;
    /// Changing it makes everything in the save store unreadable.
    QString savePassword;
};
BOOST_DESCRIBE_STRUCT(EngineSettings, (), (identifier, versionCode, platform, savePassword))

} // namespace zemko
