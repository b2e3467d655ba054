/*
 * Connects navigation to the scene: one component scrolls a view to the focus item that raises its
 * `rectEvent`, the other starts a navigation on a click.
 */
#include "framework/ui/navigation/navigation_controls.h"

#include "framework/core/scene/game_object_ext.h"
#include "framework/core/scene/motion_ext.h"
#include "framework/data/hub/navigation_handler.h"
#include "framework/ui/navigation/navigation_listeners.h"

namespace zemko {

void NavigationScrollHandler::OnFirstFrame() {
    if (!scrollRect || !contentContainer)
        throw Error("A NavigationScrollHandler needs a scrollRect and a contentContainer");
    for (QQuickItem* child : contentContainer->childItems())
        AddEvent(child);
}

// The child itself is tried first, then a component on it; a child with neither is skipped. The
// scroll later goes to the focus item that raised the event, not to the child holding it.
void NavigationScrollHandler::AddEvent(QQuickItem* child) {
    auto* item = qobject_cast<NavigationScrollFocusItem*>(child);
    if (!item)
        item = GameObjectExt::GetComponent<NavigationScrollFocusItem>(child);
    if (item)
        item->rectEvent.Add(this, &NavigationScrollHandler::DoAction);
}

void NavigationScrollHandler::DoAction(QQuickItem* target) {
    ScrollRectExtensions::SmoothScrollTo(scrollRect, target, 0.5);
}

void UINavigationTrigger::OnClick() {
    if (navigationId >= 1)
        NavigationHandler::Ins().DoNavigate(navigationId);
}

} // namespace zemko
