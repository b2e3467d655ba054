#pragma once

#include "app/backend/namespace.h"
#include "framework/cloud/auth/auth_type.h"
#include "framework/cloud/screens/email_popup.h"
#include "platform/ports/cloud/cloud_auth.h"

namespace vela {

/// Opens the web mail of the account service, where its verification and reset mails arrive.
void OpenMailbox(std::function<void()> then = {});

/// What the app's three e-mail forms share.
class MailPopup : public zemko::EmailPopup {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// Returns `holds`; when it does not, shows the complaint as a notice.
    static bool Check(bool holds, const QString& complaint);
    /// Frees the form, and shows the error as a notice.
    void Refused(const QString& error);
};

class LoginByEmailPopup : public MailPopup {
    Q_OBJECT
    QML_ELEMENT
    /// Whether Apple sign-in can work on this platform, where alone its button is offered.
    Q_PROPERTY(bool appleSignIn READ AppleSignIn CONSTANT)

public:
    static LoginByEmailPopup* Show() {
        return BasePopup::Show<LoginByEmailPopup>("LoginByEmail", PopupShowMethod::NO_QUEUE);
    }

    Q_INVOKABLE void SignInClick(const QString& email, const QString& password);
    Q_INVOKABLE void Login(zemko::auth::AuthType authType);
    Q_INVOKABLE void CreateAccountClick();
    Q_INVOKABLE void ForgotPasswordClick();
    Q_INVOKABLE void OpenMailboxClick() {
        Guarded([] { OpenMailbox(); });
    }

    /// Runs when it closes without a sign-in.
    std::function<void()> onBack = [] {};

private:
    static bool AppleSignIn();
    void OnWillHide() override;

    void AwaitAnswer();
    void StopAwaiting();
    void OnAuthenticateSuccess();
    void OnAuthenticateFailed(AuthError code);

    bool hideByAuthSuccess = false;
};

class RegisterWithMailPopup : public MailPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static RegisterWithMailPopup* Show() {
        return BasePopup::Show<RegisterWithMailPopup>("RegisterWithMail",
                                                      PopupShowMethod::NO_QUEUE);
    }

    Q_INVOKABLE void CreateClick(const QString& email, const QString& password,
                                 const QString& rePassword) {
        Register(email, password, rePassword);
    }

private:
    void OnEnable() override;
    Task<> Register(QString email, QString password, QString rePassword);
};

class ForgotPassPopup : public MailPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static ForgotPassPopup* Show() {
        return BasePopup::Show<ForgotPassPopup>("ForgotPass", PopupShowMethod::NO_QUEUE);
    }

    Q_INVOKABLE void ResetClick(const QString& email) { Reset(email); }

private:
    Task<> Reset(QString email);
};

} // namespace vela
