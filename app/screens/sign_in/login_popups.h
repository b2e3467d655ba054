#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

/// Lets a guest sign in to an account, and starts the app again for that user. A guest who is
/// signed in is shown the way to link instead, which keeps their credits and plan.
class LoginPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canLink MEMBER canLink NOTIFY changed)

public:
    static LoginPopup* Show() {
        return BasePopup::Show<LoginPopup>("Login", PopupShowMethod::NO_QUEUE);
    }

    Q_INVOKABLE void DoAuth();
    Q_INVOKABLE void CreateAccountClick();
    Q_INVOKABLE void LinkInsteadClick();

signals:
    void changed();

private:
    void OnEnable() override;

    bool canLink = false;
};

/// Hosts a UIAuthLinkNode, and hides when that succeeds.
class LinkAccountPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static LinkAccountPopup* Show() {
        return BasePopup::Show<LinkAccountPopup>("LinkAccount", PopupShowMethod::NO_QUEUE);
    }

    Q_INVOKABLE void AuthSuccess() { Hide(); }
};

class UIButtonLogin : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnButtonClicked() { Guarded(LoginPopup::Show); }
};

class UIButtonLinkAccount : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnButtonClicked() { Guarded(LinkAccountPopup::Show); }
};

/// While `popup` is enabled, every sign-in ends in a notice, and one that succeeds closes the popup
/// and starts the app again.
void FollowSignIns(UIPopup& popup);

} // namespace vela
