#include "app/screens/sign_in/mail_popups.h"

#include "app/backend/config/backend_settings.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/screens/sign_in/login_popups.h"
#include "framework/cloud/auth/authenticate.h"
#include "framework/core/device/open_address.h"
#include "framework/core/util/string_ext.h"
#include "platform/engine/messages.h"
#include "platform/engine/net/addresses.h"
#include "platform/engine/net/server_failures.h"

namespace vela {

QString AuthErrorText(AuthError code) {
    // A reason that the user can act on has words of its own; any other gives its number.
    const QByteArray id = "TXT_AUTH_ERROR_" + EnumName(code).toLatin1();
    const QString text = qtTrId(id.constData());
    return text != id ? text : qtTrId("TXT_AUTH_ERROR").arg(static_cast<int>(code));
}

namespace {

AuthError CodeOf(const Error& error) {
    const auto* refusal = dynamic_cast<const AuthException*>(&error);
    return refusal ? refusal->Code() : AuthError::Failure;
}

} // namespace

void OpenMailbox(std::function<void()> then) {
    OpenAddress(Addresses::Resolve(BackendSettings::Ins().webMailUrl), std::move(then));
}

bool MailPopup::Check(bool holds, const QString& complaint) {
    if (!holds)
        MiniNotificationPopup::Show(complaint);
    return holds;
}

void MailPopup::Refused(const QString& reason) {
    SetBusy(false);
    MiniNotificationPopup::Show(ServerFailures::TextOr(reason));
}

void LoginByEmailPopup::SignInClick(const QString& email, const QString& password) {
    if (IsBusy())
        return;
    if (!StringExt::ValidateEmail(email))
        return SetError(qtTrId("TXT_MAIL_EMAIL_INVALID"));
    if (password.isEmpty())
        return SetError(qtTrId("TXT_MAIL_PASSWORD_EMPTY"));
    SetBusy(true);
    AwaitAnswer();
    Authenticate::LoginWithEmail(email, password);
}

void LoginByEmailPopup::Login(AuthType authType) {
    AwaitAnswer();
    Authenticate::Login(authType);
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
    MiniNotificationPopup::Show(qtTrId("TXT_LOGIN_SUCCESS"));
    StopAwaiting();
    hideByAuthSuccess = true;
    Hide();
    GameEvents::Raise("Reboot");
}

void LoginByEmailPopup::OnAuthenticateFailed(AuthError code) {
    StopAwaiting();
    if (Authenticate::DiskAtFault(code)) {
        SetBusy(false);
        MiniNotificationPopup::Show(qtTrId("TXT_AUTH_DISK_FAILING"));
        return;
    }
    if (code != AuthError::UnverifiedEmail)
        return Refused(AuthErrorText(code));
    Hide();
    GameEvents::Raise("Reboot");
}

void RegisterWithMailPopup::OnEnable() {
    MailPopup::OnEnable();
    FollowSignIns(*this);
}

Task<> RegisterWithMailPopup::Register(QString email, QString password, QString rePassword) {
    if (IsBusy() || !Check(StringExt::ValidateEmail(email), qtTrId("TXT_MAIL_EMAIL_INVALID")) ||
        !Check(password.size() >= kMinPasswordLength, qtTrId("TXT_MAIL_PASSWORD_WEAK")) ||
        !Check(password == rePassword, qtTrId("TXT_MAIL_PASSWORD_MISMATCH")))
        co_return;
    SetBusy(true);
    try {
        co_await Authenticate::CreateUserWithEmailAndPassword(email, password);
        MiniNotificationPopup::Show(qtTrId("TXT_MAIL_WELCOME"));
        MiniNotificationPopup::Show(qtTrId("TXT_MAIL_VERIFY"));
        GameEvents::Raise("Reboot");
        Hide();
    } catch (const Error& error) {
        Log::Warning(error.Message());
        Refused(AuthErrorText(CodeOf(error)));
    }
}

Task<> ForgotPassPopup::Reset(QString email) {
    if (IsBusy() || !Check(StringExt::ValidateEmail(email), qtTrId("TXT_MAIL_EMAIL_INVALID")))
        co_return;
    SetBusy(true);
    try {
        co_await Authenticate::SendPasswordResetEmail(email);
        MiniNotificationPopup::Show(qtTrId("TXT_MAIL_RESET_SENT"));
        Hide();
    } catch (const Error& error) {
        Log::Warning(error.Message());
        Refused(AuthErrorText(CodeOf(error)));
    }
}

} // namespace vela
