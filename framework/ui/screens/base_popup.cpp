/*
 * Creates popups by name, prepares them and hands them to the popup queue or shows them directly.
 * A popup's show and hide events are bound to virtual methods that subclasses override.
 */
#include "framework/ui/screens/base_popup.h"

#include "framework/analytics/tracking_manager.h"

namespace zemko {

UIPopup* CreatePopup(const QString& kind, const QString& name,
                     const std::function<void(UIPopup&)>& prepare) {
    UIPopup* popup = Popups::Ins().Create(name);
    if (!popup)
        throw Error(kind + ' ' + name + " does not exist!");
    // If preparing fails, the popup is destroyed at once, so that no half-prepared one is left,
    // and the caller gets the original exception.
    try {
        prepare(*popup);
    } catch (...) {
        Component::DestroyNow(popup);
        throw;
    }
    return popup;
}

BasePopup::BasePopup() {
    showStarted.Add(this, &BasePopup::OnShow);
    showFinished.Add(this, &BasePopup::OnShowDone);
    hideStarted.Add(this, &BasePopup::OnWillHide);
    hideFinished.Add(this, &BasePopup::OnHide);
}

// An override has to call this one, or `onHide` is not run.
void BasePopup::OnHide() {
    if (onHide)
        onHide();
}

UIPopup* BasePopup::ShowPopup_Internal(const QString& name, PopupShowMethod method,
                                       const ScreenParams* params) {
    UIPopup* popup = CreatePopup("Popup", name, [&](UIPopup& created) {
        if (params)
            dynamic_cast<BasePopup&>(created).SetParams(*params);
        // Reported before the popup is queued, so a popup that still has to wait its turn is
        // already counted as opened.
        TrackingManager::OnOpenPopup(name);
    });
    if (method == PopupShowMethod::QUEUE_EMPTY)
        Popups::Ins().ShowWhenQueueEmpty(popup);
    else
        Popups::Ins().Show(popup, method != PopupShowMethod::NO_QUEUE);
    return popup;
}

} // namespace zemko
