/*
 * Subscribes listeners to game events and carries out their reactions. The base class looks its
 * event up by id at creation, which has to come before enabling, then subscribes by the event's
 * name on enabling and unsubscribes on disabling. Subclasses supply the reaction in InvokeEvent.
 */
#include "framework/ui/navigation/navigation_listeners.h"

#include "framework/ui/layout/fitters.h"
#include "platform/engine/messages.h"

namespace zemko {
namespace {

// Qt keeps its layout and positioner classes private, so they are recognised by class name.
bool FitsContent(const QQuickItem* item) {
    return qobject_cast<const FixContentSizeFitter*>(item) || item->inherits("QQuickLayout") ||
           item->inherits("QQuickBasePositioner");
}

} // namespace

void BaseNavigationListener::OnCreate() {
    if (navigationPathId >= 1)
        gameEvent = GameDefinitionAsset::Ins().FindGameEvent(navigationPathId);
}

void BaseNavigationListener::OnEnable() {
    if (gameEvent)
        RegisterListener();
}

void BaseNavigationListener::OnDisable() {
    if (gameEvent)
        UnregisterListener();
}

void BaseNavigationListener::RegisterListener() {
    GameEvents::Named(gameEvent->name).Add(this, &BaseNavigationListener::InvokeEvent);
}

void BaseNavigationListener::UnregisterListener() {
    GameEvents::Named(gameEvent->name).Remove(this, &BaseNavigationListener::InvokeEvent);
}

void NavigationTabItem::InvokeEvent() {
    if (tabItem)
        tabItem->InvokeClick();
}

void NavigationButtonListener::InvokeEvent() {
    if (button)
        QMetaObject::invokeMethod(button, "clicked");
}

void NavigationButton::InvokeEvent() {
    if (button)
        QMetaObject::invokeMethod(button, "clickQuietly");
}

Routine NavigationScrollFocusItem::RaiseWhenSettled() {
    if (std::ranges::any_of(childItems(), FitsContent)) {
        // `last` starts out empty, so an item with a size waits at least one frame, and each
        // change adds another: heights of 0, 300 and 300 in successive frames end the wait at the
        // third.
        for (QRectF last; last != QRectF(position(), size());) {
            last = {position(), size()};
            co_await NextFrame();
        }
    }
    rectEvent(this);
    emit focusRequested();
}

// When the base class has to wait for the rectangle, OnNavigationEvent runs before `rectEvent` is
// raised.
void NavigationListener::InvokeEvent() {
    NavigationScrollFocusItem::InvokeEvent();
    OnNavigationEvent();
}

void NavigationListener::OnDisable() {
    NavigationScrollFocusItem::OnDisable();
    rectEvent.Clear();
}

} // namespace zemko
