/*
 * Declares the e-mail account forms that QML layouts fill in. Each has a static Show() that opens
 * it and an invokable click handler that checks the fields before a private step sends the
 * request. The sign-in form also leads to the forms for a new account and a forgotten password.
 */
#pragma once

#include "framework/cloud/screens/email_popup.h"
#include "platform/ports/cloud/cloud_auth.h"

namespace zemko {

// Holds no task for its request: the result comes to the two private handlers, which are
// subscribed only while a sign-in is running.
class SignInByEmailPopup : public EmailPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString loginFailedTerm MEMBER loginFailedTerm)
    Q_PROPERTY(QString unverifiedEmailTerm MEMBER unverifiedEmailTerm)

public:
    static SignInByEmailPopup* Show();

    Q_INVOKABLE void SignInClick(const QString& email, const QString& password);
    Q_INVOKABLE void ForgotPasswordClick();
    Q_INVOKABLE void CreateAccountClick();

    /// Runs when it has hidden without signing anybody in.
    std::function<void()> onBack;

protected:
    void OnHide() override;

private:
    void OnAuthenticateSuccess(const CloudUser& user);
    void OnAuthenticateFailed(AuthError code);
    // Both result handlers call this first, so each attempt is answered once.
    void StopListening();

    QString loginFailedTerm;
    QString unverifiedEmailTerm;
    // Tells OnHide() that the form closed because of a sign-in, so `onBack` must not run.
    bool hideByAuthSuccess = false;
};

// Checks the address, then the password's length, then that the repeated password is the same.
class CreateAccountPopup : public EmailPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString createAccountTerm MEMBER createAccountTerm)
    Q_PROPERTY(QString invalidEmailTerm MEMBER invalidEmailTerm)
    Q_PROPERTY(QString emailExistTerm MEMBER emailExistTerm)
    Q_PROPERTY(QString passwordTooShortTerm MEMBER passwordTooShortTerm)
    Q_PROPERTY(QString passwordNotMatchTerm MEMBER passwordNotMatchTerm)

public:
    static CreateAccountPopup* Show();

    Q_INVOKABLE void CreateClick(const QString& email, const QString& password,
                                 const QString& repeated);

private:
    // Takes copies, because the coroutine may continue after the click handler's references have
    // ended.
    Task<> CreateAccount(QString email, QString password);

    QString createAccountTerm;
    QString invalidEmailTerm;
    // Shown in a message when the request fails, whereas the three terms for invalid input appear
    // below the fields.
    QString emailExistTerm;
    QString passwordTooShortTerm;
    QString passwordNotMatchTerm;
};

class ForgotPasswordPopup : public EmailPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString invalidEmailTerm MEMBER invalidEmailTerm)
    Q_PROPERTY(QString passwordResetTerm MEMBER passwordResetTerm)
    Q_PROPERTY(QString emailNotRegisterTerm MEMBER emailNotRegisterTerm)

public:
    static ForgotPasswordPopup* Show();

    Q_INVOKABLE void ResetClick(const QString& email);

private:
    // Takes a copy for the same reason as CreateAccount().
    Task<> Reset(QString email);

    QString invalidEmailTerm;
    QString passwordResetTerm;
    QString emailNotRegisterTerm;
};

// Asks for the old password as well, because the user is authenticated again before the new one is
// set.
class ChangePasswordPopup : public EmailPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString passwordNotCorrectTerm MEMBER passwordNotCorrectTerm)
    Q_PROPERTY(QString passwordTooShortTerm MEMBER passwordTooShortTerm)
    Q_PROPERTY(QString passwordNotMatchTerm MEMBER passwordNotMatchTerm)
    Q_PROPERTY(QString changePasswordFailedTerm MEMBER changePasswordFailedTerm)
    Q_PROPERTY(QString changePasswordSuccessTerm MEMBER changePasswordSuccessTerm)

public:
    static ChangePasswordPopup* Show();

    Q_INVOKABLE void ChangeClick(const QString& oldPassword, const QString& newPassword,
                                 const QString& repeated);

private:
    Task<> Change(QString oldPassword, QString newPassword);

    // Shown when authenticating with the old password fails.
    QString passwordNotCorrectTerm;
    // Covers the old password as well as the new one.
    QString passwordTooShortTerm;
    QString passwordNotMatchTerm;
    // The service's error text follows it in square brackets.
    QString changePasswordFailedTerm;
    QString changePasswordSuccessTerm;
};

} // namespace zemko
