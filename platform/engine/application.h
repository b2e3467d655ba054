#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/runtime.h"

namespace zemko {

struct ApplicationInfo {
    /// The executable's name, which is also the name of its default data folder.
    QString name;
    QString displayName;
    QString description;
    QStringList assetRoots{":/assets"};
    /// The names of the app's own files and folders in the data folder, beside the engine's, a
    /// folder before what is in it. Each is looked at before the start: what is there must be the
    /// user's own (see Files::WhyNotOwn), or the start is refused in the storage window.
    QStringList dataNames;
    /// Provides the ports, opens the window and loads the first scene.
    std::function<void()> start;
    /// Adds the settings types that a --settings file may lay values over.
    std::function<void(Assets::SettingsTypes&)> addSettingsTypes;
};

/// All of main(): reads the command line, takes the data folder, and runs one Runtime until the
/// window is closed or SIGINT or SIGTERM arrives. Returns the exit code.
int RunApplication(int argc, char** argv, const ApplicationInfo& info);

} // namespace zemko
