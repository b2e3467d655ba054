/*
 * Routes the popup's phase events to virtual hooks, which subclasses override without subscribing
 * themselves.
 */
#include "framework/ui/screens/transient_popup.h"

namespace zemko {

TransientPopup::TransientPopup() {
    modal = false;
    showStarted.Add(this, &TransientPopup::OnShow);
    showFinished.Add(this, &TransientPopup::OnShowFinish);
    hideStarted.Add(this, &TransientPopup::OnHideStart);
    hideFinished.Add(this, &TransientPopup::OnHide);
}

// An override that skips this never runs `onHide`.
void TransientPopup::OnHide() {
    if (onHide)
        onHide();
}

} // namespace zemko
