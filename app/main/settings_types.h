#pragma once

#include "platform/engine/assets.h"

namespace vela {

/// Every settings type of the app, so that a mistake that a --settings file lays over any of them
/// stops the app before it writes anything.
void AddSettingsTypes(zemko::Assets::SettingsTypes& types);

} // namespace vela
