/*
 * Signs the user out, deletes the local records and restarts the app, carrying the theme over on
 * request.
 */
#include "app/screens/account/user_reset.h"

#include "app/backend/client/game_service.h"
#include "app/backend/manager/reboot.h"
#include "app/backend/profile/user_property.h"
#include "framework/cloud/auth/authenticate.h"
#include "framework/data/remote/remote_data_manager.h"
#include "framework/data/store/local_data.h"

namespace vela::UserReset {

void ForgetUser() {
    RemoteDataManager::CleanUp();
    GameService::OnLogout();
    Authenticate::Logout();
    LocalData::DeleteAll();
}

void ResetAndReboot(bool keepTheme) {
    std::optional<StatValue> theme;
    // Read before ForgetUser deletes the local records, then written and saved into the fresh
    // profile before the reboot.
    if (keepTheme)
        theme = UserProperty::DarkTheme();
    ForgetUser();
    if (theme) {
        UserProperty::SetDarkTheme(*theme);
        UserProperty::Save();
    }
    Reboot(RebootCause::UserReset);
}

} // namespace vela::UserReset
