/*
 * Logs the user in to the backend during the boot and stays subscribed to the backend's events
 * afterwards. OnCreate hooks up the handlers, OnStep starts the login, and the response code
 * decides whether the step completes, goes back to the sign-in step or stays where it is. Session
 * trouble ends in one of three ways: a refreshed token, an alert that quits the app, or a reboot
 * without the user.
 */
#include "app/main/boot/authenticate_game_service.h"

#include "app/backend/client/game_service.h"
#include "app/backend/config/backend_settings.h"
#include "app/backend/manager/game_manager.h"
#include "app/backend/manager/reboot.h"
#include "app/backend/profile/user_property.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/common/loading/loading_popup.h"
#include "app/screens/account/profile_views.h"
#include "app/screens/account/user_reset.h"
#include "app/screens/sign_in/mail_popups.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/boot/authenticate_user.h"
#include "framework/cloud/auth/authenticate.h"
#include "framework/cloud/firebase_manager.h"
#include "framework/core/boot/boot_loader.h"
#include "framework/core/device/application_ext.h"
#include "framework/core/settings/global_config.h"
#include "framework/core/util/string_ext.h"
#include "framework/data/records/user_inventory.h"
#include "framework/data/store/local_data.h"
#include "platform/ports/device/native_alerts.h"

namespace vela {
namespace {

using StringExt::ToLocalized;

void Quit() {
    Runtime::Current().Quit();
}

using UserReset::ForgetUser;

// Both arguments are localization keys, not finished text. The alert's one button ends the app.
void ShowError(const QString& titleTerm, const QString& messageTerm) {
    NativeAlerts::Ins().Show(ToLocalized(titleTerm), ToLocalized(messageTerm),
                             ToLocalized("TXT_CLOSE"), Quit);
}

void HandleServerUnderMaintenance() {
    ShowError("TXT_MAINTENANCE", "TXT_SERVER_MAINTENANCE");
}

void HandleRequireClientUpdate() {
    NativeAlerts::Ins().Show(ToLocalized("TXT_NEW_VERSION"), ToLocalized("TXT_NEW_VERSION_DETAIL"),
                             ToLocalized("TXT_UPDATE_NOW"),
                             // Where the app shows the store page itself, once it has been seen.
                             [] { ApplicationExt::OpenStore({}, Quit); });
}

void TakeOver(const game_service::UserData& user) {
    GameManager::Ins().CoundAds = user.countAds;
    NameAfterSignedInUser();
}

} // namespace

// Subscribes when the step is created, before OnStep starts a login, so that events raised during
// the login already have a handler.
void AuthenticateGameService::OnCreate() {
    BootStep::OnCreate();
    GameService::OnRequireClientUpdate().Add(this, HandleRequireClientUpdate);
    GameService::OnServerUnderMaintenance().Add(this, HandleServerUnderMaintenance);
    GameService::OnLoginOtherDevice().Add(this, &AuthenticateGameService::HandleLoginOtherDevice);
    GameService::OnInvalidSession().Add(this, &AuthenticateGameService::HandleInvalidSession);
    // The handler is a coroutine and takes the Deferred by value: its own copy has to last beyond
    // this call, until the refresh is over.
    GameService::OnTokenExpired().Add(
        this, [this](const Deferred<bool>& source) { HandleTokenExpired(source); });
}

void AuthenticateGameService::OnStep() {
    if (!GlobalConfig::Ins().AuthenticateUser())
        return Complete();
    // Set only on the path that logs in; with user authentication switched off, the step completes
    // above and leaves the flag as it was.
    UserInventory::Ins().saveLocally = false;
    Login();
}

StepTask AuthenticateGameService::Login() {
    // Starts as a failure, so that an exception from the token or the login call ends up in the
    // default branch below.
    LoginResult answer{.code = ResponseCode::UNKNOWN_ERROR};
    try {
        const QString token = co_await FirebaseManager::TokenAsync(true);
        answer = co_await GameService::Login(token);
        if (answer.user)
            TakeOver(*answer.user);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // No token can be had for a session that has ended, however often the step is tried.
    if (answer.code != ResponseCode::SUCCESS && AuthenticateUser::ReturnWhenSignedOut(*this))
        co_return;

    switch (answer.code) {
    case ResponseCode::SUCCESS:
        // A success clears the memory of the last refusal, so a later one may again lead back to
        // the sign-in step.
        returnedForOtherDevice.reset();
        TrackingManager::OnUserLogin(UserProperty::UserId());
        Complete();
        break;
    // Nothing is shown here and Complete is not called, so the boot stays at this step. The update
    // and maintenance alerts belong to the handlers from OnCreate.
    case ResponseCode::BANNED:
    case ResponseCode::OLD_VERSION:
    case ResponseCode::UNDER_MAINTENANCE:
        break;
    case ResponseCode::UNVERIFIED_EMAIL:
        AskAboutUnverifiedEmail(answer.err);
        break;
    // For user A the first refusal finds the field empty, stores A and goes back; a second one in
    // a row finds A and shows the alert. A different user B would be sent back once as well.
    case ResponseCode::LOGIN_OTHER_DEVICE:
        // Back to the sign-in step once. A backend that refuses the same account again would send
        // it round that step for ever, so the boot stops here with the alert instead.
        if (std::exchange(returnedForOtherDevice, UserProperty::UserId()) != UserProperty::UserId())
            BackToSignIn();
        else
            HandleLoginOtherDevice();
        break;
    default:
        MiniNotificationPopup::Show(zemko::LocalData::DiskFailing()
                                        ? qtTrId("TXT_AUTH_DISK_FAILING")
                                        : "Error: " + answer.err);
    }
}

void AuthenticateGameService::AskAboutUnverifiedEmail(const QString& error) {
    // The dialog can outlast the attempt that opened it. Once that attempt is over, the button
    // does nothing, so it cannot send a later stage of the boot back.
    const auto logout = [this, attempt = WhileRunning()] {
        if (!attempt.IsAlive())
            return;
        // Read before ForgetUser and written back after it, so that the chosen theme survives the
        // logout.
        const StatValue darkTheme = UserProperty::DarkTheme();
        ForgetUser();
        UserProperty::SetDarkTheme(darkTheme);
        OpenMailbox();
        BackToSignIn();
    };
    // Where the mailbox cannot be opened, the app stays until its address has been copied.
    const auto mail = [] { OpenMailbox(Quit); };
    ConfirmDialog::Show("Notification", error + "\nYou want to Logout!", logout, mail, "Logout",
                        "Mail");
}

void AuthenticateGameService::BackToSignIn() {
    // The target has to be set before Complete, which hands control back to the boot.
    BootLoader::Ins().ForceNextStep = ForceNextAuthStep;
    Complete();
}

Task<> AuthenticateGameService::HandleTokenExpired(Deferred<bool> source) {
    LoadingPopup::Show();
    bool refreshed = false;
    try {
        const QString token = co_await FirebaseManager::TokenAsync(true);
        refreshed = (co_await GameService::RefreshToken(token)).code == ResponseCode::SUCCESS;
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // Reached after a success, a refusal and a caught exception alike. Whoever waits on the
    // Deferred would otherwise wait for ever.
    source.Resolve(refreshed);
    LoadingPopup::Dismiss();
    if (!refreshed)
        Log::Error("Fail To Refresh Token");
}

void AuthenticateGameService::HandleLoginOtherDevice() {
    // Closing the alert ends the app, so one is enough.
    if (!std::exchange(otherDeviceAlertShown, true))
        ShowError("TXT_LOGIN_TITLE", "TXT_LOGIN_OTHER_DEVICE");
}

void AuthenticateGameService::HandleInvalidSession() {
    // The QPointer becomes null when the dialog is destroyed, so repeated events show one dialog
    // at a time, yet a later one can appear again.
    if (invalidSessionDialog)
        return;
    invalidSessionDialog = ConfirmDialog::ShowOneButtonNoQueue(
        "Invalid Session", "The account has been logged in on another device.",
        [] {
            // The user is forgotten before the reboot, so that the new boot does not start with
            // the rejected session.
            ForgetUser();
            Reboot(RebootCause::InvalidSession);
        },
        "Yes");
}

} // namespace vela
