/*
 * Passes QML's calls to the engine's events and popups inside Guarded(), and game events back to
 * QML listeners.
 */
#include "platform/engine/scene/ui_events.h"

#include "platform/engine/messages.h"
#include "platform/engine/scene/popups.h"

namespace zemko {

void UiEvents::raise(const QString& gameEvent) {
    Guarded([&] { GameEvents::Raise(gameEvent); });
}

void UiEvents::back() {
    Guarded([] { Popups::Ins().Back(); });
}

void UiEvents::reportClick(QQuickItem* button, const QString& category) {
    Guarded([&] { Buttons::Ins().clicked({button, category, button->objectName()}); });
}

void GameEventListener::OnCreate() {
    // `gameEvent` is read only here, so changing it later does not move the subscription.
    GameEvents::Named(gameEvent).Add(this, &GameEventListener::raised);
}

} // namespace zemko
