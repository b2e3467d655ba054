/*
 * Drives a scene item's hooks from a few flags. Creation, visibility changes and destruction all
 * lead to UpdateActive(), which acts only when the combined state flips. It then has
 * UpdateFrames() start or cancel the frame callback.
 */
#include "platform/engine/scene/component.h"

#include <QQmlComponent>

namespace zemko {

Component::Component(QQuickItem* parent) : QQuickItem(parent) {}

void Component::Destroy(QQuickItem* item) {
    if (item)
        Clock::Ins().EndOfFrame(item, [item] { DestroyNow(item); });
}

void Component::DestroyNow(QQuickItem* item) {
    // A hook may delete the item itself; the pointer is then null and the delete does nothing.
    const QPointer alive(item);
    RunDestroyHooks(item);
    delete alive.data();
}

void Component::RunDestroyHooks(QQuickItem* item) {
    const std::vector<Component*> found = FindInTree<Component>(item);
    // Guarded pointers, since one component's hook may delete others still in the list.
    for (const auto& component : std::vector<QPointer<Component>>(found.begin(), found.end())) {
        if (component)
            component->RunOwnDestroyHooks();
    }
}

void Component::SetUpdating(bool on) {
    updating = on;
    UpdateFrames();
}

void Component::classBegin() {
    QQuickItem::classBegin();
    // A destructor cannot call the hooks of a derived class. When QML deletes an item (a delegate,
    // a Loader's content), Component.onDestruction comes while the item is still whole. The
    // attached object is a QObject whose class is private.
    const auto* attached = reinterpret_cast<QObject*>(QQmlComponent::qmlAttachedProperties(this));
    connect(attached, SIGNAL(destruction()), this, SLOT(RunOwnDestroyHooks()));
}

void Component::componentComplete() {
    QQuickItem::componentComplete();
    RunCreateHooks();
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        UpdateActive();
}

void Component::RunCreateHooks() {
    Guarded([this] { OnCreate(); });
    // Set only after OnCreate(), so a visibility change inside that hook cannot enable the item
    // early.
    created = true;
    UpdateActive();
}

void Component::RunOwnDestroyHooks() {
    // Several paths lead here, and the first one wins. Without OnCreate() there is no OnDestroy().
    if (std::exchange(destroyed, true) || !created)
        return;
    // With `destroyed` set this can only disable, so OnDisable() precedes OnDestroy().
    UpdateActive();
    Guarded([this] { OnDestroy(); });
}

void Component::UpdateActive() {
    const bool nowActive = created && !destroyed && isVisible();
    if (std::exchange(active, nowActive) == nowActive)
        return;
    if (!active)
        activation.ReleaseOwned();
    UpdateFrames();
    Guarded([this] { active ? OnEnable() : OnDisable(); });
}

void Component::UpdateFrames() {
    // With `started` and `updating` both false it still subscribes, for OnFirstFrame(); RunFrame()
    // then cancels.
    if (!active || (started && !updating))
        frames.Cancel();
    else if (!frames.IsActive())
        frames = Clock::Ins().EachFrame(this, [this] { RunFrame(); });
}

void Component::RunFrame() {
    if (!std::exchange(started, true)) {
        Guarded([this] { OnFirstFrame(); });
        UpdateFrames();
    }
    // Read again, as OnFirstFrame() may have changed either flag.
    if (active && updating)
        OnFrame();
}

} // namespace zemko
