#pragma once

#include "app/backend/namespace.h"

/// Ends the signed-in user on this device, and starts over.
namespace vela::UserReset {

/// Forgets the cloud documents, stops the backend's ping and session watch, signs out and deletes
/// every local record that is not protected. Preferences and saved files stay.
void ForgetUser();

/// ForgetUser(), then "Reboot". With `keepTheme` the theme survives in a fresh profile.
void ResetAndReboot(bool keepTheme);

} // namespace vela::UserReset
