#pragma once

#include "platform/engine/clock.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace zemko {

/// An item with life-cycle hooks, called in this order: create, enable, first frame, each frame,
/// disable, destroy. It is enabled while it is effectively visible. What a hook throws is logged.
class Component : public QQuickItem {
    Q_OBJECT
    // "Component" is taken in QML.
    QML_NAMED_ELEMENT(SceneComponent)

public:
    explicit Component(QQuickItem* parent = nullptr);

    /// Makes a component that has no QML layout, below `parent`, and runs its first hooks.
    template <std::derived_from<Component> T, class... Args>
    static T* Create(QQuickItem* parent, Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        component->setParent(parent);
        component->setParentItem(parent);
        component->RunCreateHooks();
        return component;
    }

    /// Destroys any item at the end of the frame, after the last hooks of the components in it.
    static void Destroy(QQuickItem* item);
    /// The same at once. Not from inside the item's own code.
    static void DestroyNow(QQuickItem* item);
    /// Only the last hooks, for an item that is about to be deleted.
    static void RunDestroyHooks(QQuickItem* item);

    /// True between the enable and the disable hook.
    bool IsActive() const { return active; }

    /// An owner for timers, tweens and registrations that should end at the next disable.
    Owner WhileActive() const { return &activation; }

protected:
    /// QML has set the properties by now, on this item and on all others of its file.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Runs once, in the first frame after creation that finds it enabled.
    virtual void OnFirstFrame() {}
    /// Runs only after SetUpdating(true).
    virtual void OnFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Turns OnFrame() on or off. The frame loop cannot sleep while an enabled component has it on,
    /// so turn it off when there is nothing to do, and use a timer for anything slower.
    void SetUpdating(bool on);

    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private slots:
    void RunOwnDestroyHooks();

private:
    void RunCreateHooks();
    void UpdateActive();
    void UpdateFrames();
    void RunFrame();

    Trackable activation;
    Timer frames;
    bool created = false;
    bool active = false;
    bool started = false;
    bool updating = false;
    bool destroyed = false;
};

/// The return type of a component's coroutine that also ends when the component is disabled.
class Routine : public Task<> {
public:
    using Task::Task;

    struct promise_type : detail::TaskPromise<void> {
        template <class... Rest>
        explicit promise_type(const Component& component, const Rest&...) {
            state->owner = component.WhileActive();
        }

        Routine get_return_object() { return Routine(state); }
    };
};

/// Every T at or below `root`, parents before their children and siblings in order.
template <class T>
std::vector<T*> FindInTree(QQuickItem* root) {
    std::vector<T*> found;
    const auto visit = [&](const auto& self, QQuickItem* item) -> void {
        if (T* match = dynamic_cast<T*>(item))
            found.push_back(match);
        for (QQuickItem* child : item->childItems())
            self(self, child);
    };
    visit(visit, root);
    return found;
}

} // namespace zemko
