#pragma once

#include <QString>

namespace vela {

/// Starts the app in the current runtime: picks the implementation of every port, opens the window
/// and loads the boot scene. Both main() and the journeys call it.
void StartApp();
/// The same with another first scene, for the gallery.
void StartWithBootScene(const QString& bootScene);

} // namespace vela
