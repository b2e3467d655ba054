#pragma once

#include "app/backend/namespace.h"
#include "framework/cloud/screens/authenticate_node.h"

namespace vela {

/// The app's ways to sign in. What hosts it tells its failures.
class UIAuthLoginNode : public zemko::AuthenticateNode {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Uses up the automatic guest sign-in, whether or not it was allowed.
    void Show() override;

signals:
    void doLoginByEmail();

private:
    void ShowEmailSignIn(std::function<void()> onBack) override;
};

/// Attaches a provider's account to the signed-in user, or switches to it when it already belongs
/// to another user.
class UIAuthLinkNode : public zemko::AuthenticateNode {
    Q_OBJECT
    QML_ELEMENT

public:
    AuthType currentAuthType = AuthType::Google;

signals:
    void doLoginByEmail();

private:
    void OnEnable() override;
    void Request(AuthType type) override;
    void ShowEmailSignIn(std::function<void()> onBack) override;
    void OnAuthenticateSuccess(const CloudUser& user) override;
    void OnAuthenticateFailed(AuthError code) override;

    void OnLinkAccountSuccess(const CloudUser& user);
    Task<> OnLinkAccountFailed();
};

} // namespace vela
