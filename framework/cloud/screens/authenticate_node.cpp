#include "framework/cloud/screens/authenticate_node.h"

#include "framework/cloud/auth/authenticate.h"
#include "framework/cloud/screens/email_popups.h"
#include "platform/engine/scene/property.h"
#include "platform/engine/storage/preferences.h"

namespace zemko {
namespace {

constexpr auto kFirstAuthKey = "qzt-first-auth";

} // namespace

void AuthenticateNode::OnEnable() {
    ShowMethods(true);
    Authenticate::authenticateFailed().Add(WhileActive(),
                                           [this](AuthError) { OnAuthenticateFailed(); });
    Authenticate::authenticateSuccess().Add(WhileActive(),
                                            [this](const CloudUser&) { OnAuthenticateSuccess(); });
}

void AuthenticateNode::Show() {
    setVisible(true);
    Preferences& preferences = Preferences::Ins();
    if (anonymousOnDevice && autoLoginAnonymous && preferences.GetInt(kFirstAuthKey, 1) == 1) {
        Login(AuthType::Anonymous);
        preferences.SetInt(kFirstAuthKey, 0);
    } else if (autoLoginPlayGames) {
        Login(AuthType::PlayGames);
    }
}

void AuthenticateNode::Login(AuthType type) {
    emit doAuth();
    ShowMethods(false);
    Guarded([type] { Authenticate::Login(type); });
}

void AuthenticateNode::SignInByEmailClick() {
    Guarded([this] {
        SignInByEmailPopup::Show()->onBack = [node = QPointer(this)] {
            if (node)
                node->OnBackFromSignInByEmail();
        };
        ShowMethods(false);
    });
}

void AuthenticateNode::OnAuthenticateSuccess() {
    ShowMethods(false);
    emit authSuccess();
}

void AuthenticateNode::OnAuthenticateFailed() {
    ShowMethods(true);
    emit authFailed();
}

void AuthenticateNode::ShowMethods(bool shown) {
    SetProperty(this, methodsVisible, shown, &AuthenticateNode::methodsVisibleChanged);
}

} // namespace zemko
