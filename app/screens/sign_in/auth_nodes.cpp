/*
 * Connects the sign-in buttons to the cloud accounts, in one node for signing in and one for
 * linking. A link request is answered through the link events, which are followed while the node
 * is active. A refused link that leaves a credential goes on as a sign-in with that credential.
 */
#include "app/screens/sign_in/auth_nodes.h"

#include "app/backend/manager/game_broker.h"
#include "app/backend/manager/reboot.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/screens/account/profile_views.h"
#include "app/screens/sign_in/mail_popups.h"
#include "framework/cloud/auth/authenticate.h"
#include "platform/engine/storage/preferences.h"

namespace vela {

void UIAuthLoginNode::Show() {
    AuthenticateNode::Show();
    Preferences::Ins().SetInt(kFirstAuth, 0);
}

void UIAuthLoginNode::ShowEmailSignIn(std::function<void()> onBack) {
    LoginByEmailPopup::Show()->onBack = std::move(onBack);
    emit doLoginByEmail();
}

void UIAuthLinkNode::OnEnable() {
    AuthenticateNode::OnEnable();
    Authenticate::linkAccountSuccess().Add(
        WhileActive(), [this](const CloudUser& user) { OnLinkAccountSuccess(user); });
    Authenticate::linkAccountFailed().Add(WhileActive(),
                                          [this](const CloudUser&) { OnLinkAccountFailed(); });
}

void UIAuthLinkNode::Request(AuthType type) {
    currentAuthType = type;
    Authenticate::LinkAccount(type);
}

// The callback is dropped, so the form keeps its own empty onBack and closing it leads nowhere
// else.
void UIAuthLinkNode::ShowEmailSignIn(std::function<void()>) {
    LoginByEmailPopup::Show();
    emit doLoginByEmail();
}

void UIAuthLinkNode::OnAuthenticateSuccess(const CloudUser& user) {
    AuthenticateNode::OnAuthenticateSuccess(user);
    MiniNotificationPopup::Show("Login success! Welcome " + user.email);
    Reboot(RebootCause::AccountSwitch);
}

void UIAuthLinkNode::OnAuthenticateFailed(AuthError code) {
    MiniNotificationPopup::Show("Failed!");
    AuthenticateNode::OnAuthenticateFailed(code);
}

void UIAuthLinkNode::OnLinkAccountSuccess(const CloudUser& user) {
    MiniNotificationPopup::Show("Link account success, email: " + user.email);
    NameAfterSignedInUser();
    // Calls the base's version by name, because this class's override would announce a login and
    // restart the app, and linking is no account switch.
    AuthenticateNode::OnAuthenticateSuccess(user);
    GameBroker::Notify({"AccountLinked"});
}

Task<> UIAuthLinkNode::OnLinkAccountFailed() {
    // A failed link itself tells nothing.
    AuthenticateNode::OnAuthenticateFailed(AuthError::None);
    // Without a credential there is no other account to switch to, so the attempt ends here.
    if (!Authenticate::Credential())
        co_return;
    try {
        co_await Authenticate::LoginWithCredential(Authenticate::Credential());
    } catch (const CloudError& error) {
        // An AuthException carries its own code; any other cloud error is reported as a plain
        // Failure.
        const auto* refusal = dynamic_cast<const AuthException*>(&error);
        OnAuthenticateFailed(refusal ? refusal->Code() : AuthError::Failure);
    }
}

} // namespace vela
