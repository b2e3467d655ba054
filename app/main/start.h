#pragma once

#include "platform/base/data_names.h"

namespace vela {

/// Starts the app in the current runtime: picks the implementation of every port, opens the window
/// and loads the boot scene. Both main() and the journeys call it.
void StartApp();
/// The same with another first scene, for the gallery.
void StartWithBootScene(const QString& bootScene);
/// Every name of the app's own files and folders in the data folder, and of what their libraries
/// make there, beside the engine's, a folder before what is in it: the start looks at each before
/// anything is written.
zemko::DataNames AppDataNames();

} // namespace vela
