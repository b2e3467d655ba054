#include "app/backend/manager/reboot.h"

#include "platform/engine/messages.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/session.h"

namespace vela {
namespace {

/// What may stay open through a boot that signs someone in: it shows the next user once the boot
/// is done.
const QString kAccountPage = "Account";
/// Notices leave their page usable and close by themselves; the one just shown tells of this very
/// start ("Login success! ...").
const QString kNotice = "MiniNotification";

/// Keeps the popup until the main screen comes back, and hides it if the sign-in screens come
/// first: whoever it showed is not signed in then.
void KeepUntilMain(UIPopup* popup) {
    auto ids = std::make_shared<std::pair<HandlerId, HandlerId>>();
    const auto forget = [ids] {
        GameEvents::Named("SignInShown").Remove(ids->first);
        GameEvents::Named("GoToMain").Remove(ids->second);
    };
    ids->first = GameEvents::Named("SignInShown").Add(popup, [popup, forget] {
        forget();
        popup->Hide();
    });
    ids->second = GameEvents::Named("GoToMain").Add(popup, forget);
}

} // namespace

bool EndsSignedIn(RebootCause cause) {
    switch (cause) {
    case RebootCause::SignIn:
    case RebootCause::AccountSwitch:
    case RebootCause::EmailSignIn:
        return true;
    case RebootCause::UnverifiedEmailSignIn:
    case RebootCause::Registration:
    case RebootCause::UserReset:
    case RebootCause::InvalidSession:
    case RebootCause::DeveloperReset:
        return false;
    }
    return false;
}

void Reboot(RebootCause cause) {
    // First, so that hiding the popup in front hands its turn to nobody.
    Session::Ins().End();
    for (UIPopup* popup : Popups::Ins().Open()) {
        if (popup->name == kNotice)
            continue;
        if (popup->name == kAccountPage && EndsSignedIn(cause))
            KeepUntilMain(popup);
        else
            popup->Hide();
    }
    GameEvents::Raise("Reboot");
}

} // namespace vela
