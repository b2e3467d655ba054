#pragma once

#include "framework/cloud/auth/auth_type.h"
#include "platform/engine/scene/component.h"
#include "platform/ports/cloud/cloud_auth.h"

namespace zemko {

/// Offers the ways to sign in, and can sign in by itself when it is shown. It shows no message:
/// what hosts it tells the user from its events. SignInMethods.qml is a layout for it.
class AuthenticateNode : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Nothing acts on this one.
    Q_PROPERTY(bool autoLoginGameCenter MEMBER autoLoginGameCenter)
    Q_PROPERTY(bool autoLoginPlayGames MEMBER autoLoginPlayGames)
    /// On the first Show() of this installation only.
    Q_PROPERTY(bool autoLoginAnonymous MEMBER autoLoginAnonymous)
    Q_PROPERTY(bool anonymousOnDevice MEMBER anonymousOnDevice NOTIFY anonymousOnDeviceChanged)
    /// False from the start of a sign-in until it fails or is left.
    Q_PROPERTY(bool methodsVisible MEMBER methodsVisible NOTIFY methodsVisibleChanged)

public:
    Q_INVOKABLE virtual void Show();
    Q_INVOKABLE void Login(zemko::auth::AuthType type);
    Q_INVOKABLE void SignInByEmailClick();
    Q_INVOKABLE void DisableAutoAnonymousLogin() { autoLoginAnonymous = false; }

signals:
    /// A sign-in from one of its buttons has begun.
    void doAuth();
    /// With the AuthError that the service gave, None when it gave no code.
    void authFailed(int code);
    void authSuccess();
    void anonymousOnDeviceChanged();
    void methodsVisibleChanged();

protected:
    static constexpr auto kFirstAuth = "qzt-first-auth";

    void OnEnable() override;
    /// What a provider's button asks of the service.
    virtual void Request(AuthType type);
    /// Shows the e-mail form, which calls `onBack` when it is left.
    virtual void ShowEmailSignIn(std::function<void()> onBack);

    virtual void OnAuthenticateSuccess(const CloudUser& user);
    virtual void OnAuthenticateFailed(AuthError code);
    void ShowMethods(bool shown);

private:
    void OnBackFromSignInByEmail() { ShowMethods(true); }

    bool autoLoginGameCenter = false;
    bool autoLoginPlayGames = false;
    bool autoLoginAnonymous = false;
    bool anonymousOnDevice = false;
    bool methodsVisible = true;
};

} // namespace zemko
