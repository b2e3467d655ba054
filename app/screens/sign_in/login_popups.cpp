/*
 * Runs the login popup and the sign-in handling that it shares with the registration form through
 * FollowSignIns. The popup offers linking to an anonymous user who is not linked yet, and hides
 * before it opens another form.
 */
#include "app/screens/sign_in/login_popups.h"

#include "app/backend/manager/reboot.h"
#include "app/backend/profile/user_property.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/screens/sign_in/mail_popups.h"
#include "framework/cloud/auth/authenticate.h"

namespace vela {

void FollowSignIns(UIPopup& popup) {
    Authenticate::authenticateFailed().Add(popup.WhileActive(), [](AuthError code) {
        MiniNotificationPopup::Show(Authenticate::DiskAtFault(code)
                                        ? qtTrId("TXT_AUTH_DISK_FAILING")
                                        : "Login failed!, error: " + EnumName(code));
    });
    // The handler holds the popup by reference, so it must stay tied to WhileActive() and not
    // outlast the popup.
    Authenticate::authenticateSuccess().Add(popup.WhileActive(), [&popup](const CloudUser& user) {
        MiniNotificationPopup::Show("Login success! Welcome " + user.email);
        popup.Hide();
        Reboot(RebootCause::SignIn);
    });
}

void LoginPopup::OnEnable() {
    BasePopup::OnEnable();
    FollowSignIns(*this);
    const auto user = Authenticate::Auth().CurrentUser();
    // Worked out anew at each enabling, since the user may have changed in between.
    canLink = user && user->isAnonymous && !UserProperty::Linked();
    emit changed();
}

void LoginPopup::DoAuth() {
    Guarded([] { MiniNotificationPopup::Show("Connect to server!"); });
}

void LoginPopup::LinkInsteadClick() {
    Hide();
    Guarded(LinkAccountPopup::Show);
}

void LoginPopup::CreateAccountClick() {
    Hide();
    Guarded(RegisterWithMailPopup::Show);
}

} // namespace vela
