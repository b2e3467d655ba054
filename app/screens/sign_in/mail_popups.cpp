/*
 * Runs the three e-mail forms: sign-in, registration and password reset. Each checks its input
 * first, then marks itself busy and sends the request; a refusal frees the form for another try.
 * Sign-in gets its answer through the global authentication events, to which it listens just for
 * the time of one attempt, while the other two await their calls directly.
 */
#include "app/screens/sign_in/mail_popups.h"

#include "app/backend/config/backend_settings.h"
#include "app/backend/manager/reboot.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/screens/sign_in/login_popups.h"
#include "framework/cloud/auth/authenticate.h"
#include "framework/cloud/auth/sign_in_with_apple_helper.h"
#include "framework/core/device/open_address.h"
#include "framework/core/util/string_ext.h"
#include "platform/engine/net/addresses.h"

namespace vela {

constexpr auto kEmailInvalid = "Email invalid!";

void OpenMailbox(std::function<void()> then) {
    OpenAddress(Addresses::Resolve(BackendSettings::Ins().webMailUrl), std::move(then));
}

// Handing the condition back lets callers chain checks with ||, which stops at the first
// complaint.
bool MailPopup::Check(bool holds, const QString& complaint) {
    if (!holds)
        MiniNotificationPopup::Show(complaint);
    return holds;
}

void MailPopup::Refused(const QString& error) {
    SetBusy(false);
    MiniNotificationPopup::Show("Error: " + error);
}

void LoginByEmailPopup::SignInClick(const QString& email, const QString& password) {
    if (IsBusy())
        return;
    if (!StringExt::ValidateEmail(email))
        return SetError(kEmailInvalid);
    if (password.isEmpty())
        return SetError("Password empty!");
    SetBusy(true);
    // Listening starts before the request, so that even an immediate answer is heard.
    AwaitAnswer();
    Authenticate::LoginWithEmail(email, password);
}

void LoginByEmailPopup::Login(AuthType authType) {
    AwaitAnswer();
    Authenticate::Login(authType);
}

bool LoginByEmailPopup::AppleSignIn() {
    return SignInWithAppleHelper::IsCurrentPlatformSupported();
}

void LoginByEmailPopup::CreateAccountClick() {
    Hide();
    Guarded(RegisterWithMailPopup::Show);
}

void LoginByEmailPopup::ForgotPasswordClick() {
    Hide();
    Guarded(ForgotPassPopup::Show);
}

void LoginByEmailPopup::OnWillHide() {
    MailPopup::OnWillHide();
    if (!hideByAuthSuccess)
        onBack();
}

// Old handlers are removed first, so a second attempt before an answer does not have its result
// handled twice.
void LoginByEmailPopup::AwaitAnswer() {
    StopAwaiting();
    Authenticate::authenticateSuccess().Add(this,
                                            [this](const CloudUser&) { OnAuthenticateSuccess(); });
    Authenticate::authenticateFailed().Add(this, &LoginByEmailPopup::OnAuthenticateFailed);
}

void LoginByEmailPopup::StopAwaiting() {
    Authenticate::authenticateSuccess().RemoveAll(this);
    Authenticate::authenticateFailed().RemoveAll(this);
}

void LoginByEmailPopup::OnAuthenticateSuccess() {
    MiniNotificationPopup::Show("Login success!");
    StopAwaiting();
    // Must be set before Hide(), because OnWillHide() reads it to decide whether to run onBack.
    hideByAuthSuccess = true;
    Hide();
    Reboot(RebootCause::EmailSignIn);
}

void LoginByEmailPopup::OnAuthenticateFailed(AuthError code) {
    StopAwaiting();
    if (Authenticate::DiskAtFault(code)) {
        SetBusy(false);
        MiniNotificationPopup::Show(qtTrId("TXT_AUTH_DISK_FAILING"));
        return;
    }
    // An unverified address is not treated as a refusal: the form closes and the app restarts, as
    // after a sign-in. Any other code frees the form and is shown by its name.
    if (code != AuthError::UnverifiedEmail)
        return Refused(EnumName(code));
    Hide();
    Reboot(RebootCause::UnverifiedEmailSignIn);
}

void RegisterWithMailPopup::OnEnable() {
    MailPopup::OnEnable();
    FollowSignIns(*this);
}

// The strings are taken by value because the coroutine uses them across a suspension, when
// references to the caller's strings might no longer hold. The checks run in order, so a bad
// address together with a short password brings up just the address complaint.
Task<> RegisterWithMailPopup::Register(QString email, QString password, QString rePassword) {
    if (IsBusy() || !Check(StringExt::ValidateEmail(email), kEmailInvalid) ||
        !Check(password.size() >= kMinPasswordLength, "Password weakness!") ||
        !Check(password == rePassword, "Repassword wrong!"))
        co_return;
    SetBusy(true);
    try {
        const CloudUser user =
            co_await Authenticate::CreateUserWithEmailAndPassword(email, password);
        MiniNotificationPopup::Show("Welcome " + user.email);
        MiniNotificationPopup::Show("You need verify email!");
        Reboot(RebootCause::Registration);
        Hide();
    } catch (const Error& error) {
        Refused(error.Message());
    }
}

// Takes its address by value for the same reason as Register(). On success the form hides while
// still busy, so a second click cannot send another mail; on an error Refused() frees it.
Task<> ForgotPassPopup::Reset(QString email) {
    if (IsBusy() || !Check(StringExt::ValidateEmail(email), kEmailInvalid))
        co_return;
    SetBusy(true);
    try {
        co_await Authenticate::SendPasswordResetEmail(email);
        MiniNotificationPopup::Show("Success!");
        Hide();
    } catch (const Error& error) {
        Refused(error.Message());
    }
}

} // namespace vela
