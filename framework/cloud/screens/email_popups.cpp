/*
 * Implements the forms for signing in, creating an account, resetting a password and changing one.
 * A click is ignored while a request runs; otherwise the fields are checked in order, and the
 * first check that fails shows its error and stops the rest. Signing in learns its outcome from
 * the Authenticate events, while the other forms await their request through Attempt(), which
 * reports a failure by itself.
 */
#include "framework/cloud/screens/email_popups.h"

#include "framework/cloud/auth/authenticate.h"
#include "framework/cloud/screens/info_popup.h"
#include "framework/core/util/string_ext.h"

namespace zemko {

using StringExt::ToLocalized;
using StringExt::ValidateEmail;

SignInByEmailPopup* SignInByEmailPopup::Show() {
    return BasePopup::Show<SignInByEmailPopup>("SignInByEmail", PopupShowMethod::NO_QUEUE);
}

void SignInByEmailPopup::SignInClick(const QString& email, const QString& password) {
    if (IsBusy() || !Require(ValidateEmail(email), "TXT_EMAIL_INVALID") ||
        !Require(!password.isEmpty(), "TXT_PASSWORD_EMPTY"))
        return;
    SetBusy(true);
    // Subscribed before the login starts, so that a result raised during the call is heard too.
    // Either result removes both handlers, or a second try would be handled twice.
    Authenticate::authenticateFailed().Add(this, &SignInByEmailPopup::OnAuthenticateFailed);
    Authenticate::authenticateSuccess().Add(this, &SignInByEmailPopup::OnAuthenticateSuccess);
    Authenticate::LoginWithEmail(email, password);
}

void SignInByEmailPopup::ForgotPasswordClick() {
    Guarded(&ForgotPasswordPopup::Show);
}

void SignInByEmailPopup::CreateAccountClick() {
    Guarded(&CreateAccountPopup::Show);
}

void SignInByEmailPopup::OnHide() {
    EmailPopup::OnHide();
    // A successful sign-in skips the callback, since whoever opened the form would otherwise offer
    // the sign-in methods again.
    if (!hideByAuthSuccess && onBack)
        onBack();
}

void SignInByEmailPopup::OnAuthenticateSuccess(const CloudUser&) {
    StopListening();
    // Must be set before Hide(), because OnHide() reads it.
    hideByAuthSuccess = true;
    Hide();
}

void SignInByEmailPopup::OnAuthenticateFailed(AuthError code) {
    StopListening();
    Fail(code == AuthError::UnverifiedEmail ? unverifiedEmailTerm
         : Authenticate::DiskAtFault(code)  ? QString("TXT_AUTH_DISK_FAILING")
                                            : loginFailedTerm);
}

void SignInByEmailPopup::StopListening() {
    Authenticate::authenticateFailed().RemoveAll(this);
    Authenticate::authenticateSuccess().RemoveAll(this);
}

CreateAccountPopup* CreateAccountPopup::Show() {
    return BasePopup::Show<CreateAccountPopup>("CreateAccount", PopupShowMethod::NO_QUEUE);
}

void CreateAccountPopup::CreateClick(const QString& email, const QString& password,
                                     const QString& repeated) {
    // A password of five characters stops at the length check, and the repeated one is not
    // compared.
    if (!IsBusy() && Require(ValidateEmail(email), invalidEmailTerm) &&
        Require(password.size() >= kMinPasswordLength, passwordTooShortTerm) &&
        Require(password == repeated, passwordNotMatchTerm))
        CreateAccount(email, password);
}

Task<> CreateAccountPopup::CreateAccount(QString email, QString password) {
    // After a success the form stays busy, so it takes no second request while the closing message
    // is open.
    if (co_await Attempt(Authenticate::CreateUserWithEmailAndPassword(email, password),
                         emailExistTerm))
        Finish(createAccountTerm);
}

ForgotPasswordPopup* ForgotPasswordPopup::Show() {
    return BasePopup::Show<ForgotPasswordPopup>("ForgotPasswordPopup", PopupShowMethod::NO_QUEUE);
}

void ForgotPasswordPopup::ResetClick(const QString& email) {
    if (!IsBusy() && Require(ValidateEmail(email), invalidEmailTerm))
        Reset(email);
}

Task<> ForgotPasswordPopup::Reset(QString email) {
    if (co_await Attempt(Authenticate::SendPasswordResetEmail(email), emailNotRegisterTerm))
        Finish(passwordResetTerm);
}

ChangePasswordPopup* ChangePasswordPopup::Show() {
    return BasePopup::Show<ChangePasswordPopup>("ChangePassword", PopupShowMethod::NO_QUEUE);
}

void ChangePasswordPopup::ChangeClick(const QString& oldPassword, const QString& newPassword,
                                      const QString& repeated) {
    // Checking the shorter length covers both passwords: lengths 8 and 5 give 5, which is below
    // the minimum of 6.
    const qsizetype shorter = std::min(oldPassword.size(), newPassword.size());
    if (!IsBusy() && Require(shorter >= kMinPasswordLength, passwordTooShortTerm) &&
        Require(newPassword == repeated, passwordNotMatchTerm))
        Change(oldPassword, newPassword);
}

Task<> ChangePasswordPopup::Change(QString oldPassword, QString newPassword) {
    // The old password is proved first. When that fails, Attempt() has already freed the form and
    // shown the message.
    if (!co_await Attempt(Authenticate::ReauthenticateWithPassword(oldPassword),
                          passwordNotCorrectTerm))
        co_return;
    // The form is still busy here, as Attempt() frees it only on failure. This outcome arrives as
    // a result value, and the last line frees the form for both cases.
    const UpdatePasswordResult result = co_await Authenticate::UpdatePasswordAsync(newPassword);
    if (result.success) {
        Hide();
        InfoPopup::Show(ToLocalized(changePasswordSuccessTerm));
    } else {
        InfoPopup::Show(ToLocalized(changePasswordFailedTerm) + " [" + result.error + ']');
    }
    SetBusy(false);
}

} // namespace zemko
