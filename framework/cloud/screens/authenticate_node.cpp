/*
 * Runs the sign-in choices: a provider, the e-mail form, or an automatic sign-in when the node is
 * shown. A request returns no outcome here; it comes back through the Authenticate events that
 * OnEnable() subscribes to, and leaves as authSuccess or authFailed. The methods are hidden while
 * a sign-in is under way and return when it fails or the form is left.
 */
#include "framework/cloud/screens/authenticate_node.h"

#include "framework/cloud/auth/authenticate.h"
#include "framework/cloud/screens/email_popups.h"
#include "platform/engine/scene/property.h"
#include "platform/engine/storage/preferences.h"

namespace zemko {

void AuthenticateNode::OnEnable() {
    ShowMethods(true);
    Authenticate::authenticateFailed().Add(WhileActive(),
                                           [this](AuthError code) { OnAuthenticateFailed(code); });
    Authenticate::authenticateSuccess().Add(
        WhileActive(), [this](const CloudUser& user) { OnAuthenticateSuccess(user); });
}

void AuthenticateNode::Show() {
    setVisible(true);
    Preferences& preferences = Preferences::Ins();
    // A missing entry reads as 1, so it counts as the first time. The flag is cleared once the
    // login has been requested, whatever its outcome, and later calls can then reach the Play
    // Games branch.
    if (anonymousOnDevice && autoLoginAnonymous && preferences.GetInt(kFirstAuth, 1) == 1) {
        Login(AuthType::Anonymous);
        preferences.SetInt(kFirstAuth, 0);
    } else if (autoLoginPlayGames) {
        Login(AuthType::PlayGames);
    }
}

void AuthenticateNode::Login(AuthType type) {
    emit doAuth();
    ShowMethods(false);
    Guarded([&] { Request(type); });
}

void AuthenticateNode::Request(AuthType type) {
    Authenticate::Login(type);
}

void AuthenticateNode::SignInByEmailClick() {
    Guarded([this] {
        // The form may outlive this node, hence the guarded pointer.
        ShowEmailSignIn([node = QPointer(this)] {
            if (node)
                node->OnBackFromSignInByEmail();
        });
        ShowMethods(false);
    });
}

void AuthenticateNode::ShowEmailSignIn(std::function<void()> onBack) {
    SignInByEmailPopup::Show()->onBack = std::move(onBack);
}

void AuthenticateNode::OnAuthenticateSuccess(const CloudUser&) {
    ShowMethods(false);
    emit authSuccess();
}

void AuthenticateNode::OnAuthenticateFailed(AuthError code) {
    ShowMethods(true);
    emit authFailed(static_cast<int>(code));
}

void AuthenticateNode::ShowMethods(bool shown) {
    SetProperty(this, methodsVisible, shown, &AuthenticateNode::methodsVisibleChanged);
}

} // namespace zemko
