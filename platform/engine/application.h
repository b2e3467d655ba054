#pragma once

#include "platform/base/data_names.h"
#include "platform/engine/assets.h"
#include "platform/engine/runtime.h"

namespace zemko {

struct ApplicationInfo {
    /// The executable's name, which is also the name of its default data folder.
    QString name;
    QString displayName;
    QString description;
    QStringList assetRoots{":/assets"};
    /// The names of the app's own files and folders in the data folder, and of what its libraries
    /// make there, beside the engine's. Each is looked at before the start: what is there must be
    /// the user's own (see StoreNames::WhyNotUsable), or the start is refused in the storage
    /// window.
    DataNames dataNames;
    /// Provides the ports, opens the window and loads the first scene.
    std::function<void()> start;
    /// Adds the settings types that a --settings file may lay values over.
    std::function<void(Assets::SettingsTypes&)> addSettingsTypes;
};

/// What the engine's stores and their libraries make in the data folder: the instance's lock, the
/// save store and the preferences.
DataNames EngineDataNames();

/// How long the app may take to end once a signal has asked it to (see QuitSignals): its workers'
/// grace, and the saves. Past it the app waits on the disk, or for the display, and the signal
/// ends it.
inline constexpr std::chrono::seconds kQuitGrace{15};

/// All of main(): reads the command line, takes the data folder, and runs one Runtime until it
/// quits: its window is closed, something in it quits, or a signal asks it to (see QuitSignals).
/// Returns the exit code.
int RunApplication(int argc, char** argv, const ApplicationInfo& info);

} // namespace zemko
