#pragma once

#include "framework/data/definitions/game_definition_asset.h"
#include "framework/ui/tabs/ui_tab_item.h"

/// The UI's end of a navigation: each listener acts on one game event, while it is enabled.
namespace zemko {

class BaseNavigationListener : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    /// Read once, at creation. With an id that no game event has, the listener never acts.
    Q_PROPERTY(int navigationPathId MEMBER navigationPathId)

public:
    const zemko::GameEvent* GameEvent() const { return gameEvent; }

protected:
    virtual void RegisterListener();
    virtual void UnregisterListener();
    virtual void InvokeEvent() = 0;

    void OnDisable() override;

private:
    void OnCreate() final;
    void OnEnable() final;

    int navigationPathId = -1;
    const zemko::GameEvent* gameEvent = nullptr;
};

/// Selects a tab as a click would.
class NavigationTabItem : public BaseNavigationListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UITabItem* tabItem MEMBER tabItem)

protected:
    void InvokeEvent() override;

private:
    UITabItem* tabItem = nullptr;
};

/// Clicks a Pressable, which also reports the click and raises its game events.
class NavigationButtonListener : public BaseNavigationListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* button MEMBER button)

protected:
    void InvokeEvent() override;

    QQuickItem* button = nullptr;
};

/// Runs only the click handlers of a Pressable.
class NavigationButton : public NavigationButtonListener {
    Q_OBJECT
    QML_ELEMENT

protected:
    void InvokeEvent() override;
};

/// Asks to be brought into view. When a fitter, layout or positioner is directly inside it, it
/// first waits until its rectangle has stayed the same for two frames.
class NavigationScrollFocusItem : public BaseNavigationListener {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<QQuickItem*> rectEvent;

signals:
    /// For QML; after `rectEvent`.
    void focusRequested();

protected:
    void InvokeEvent() override { RaiseWhenSettled(); }

private:
    Routine RaiseWhenSettled();
};

/// The same for a place that screens listen to for a while: the handlers that code added to
/// `rectEvent` are dropped when it is disabled.
class NavigationListener : public NavigationScrollFocusItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    /// Runs at each event, without waiting for the rectangle.
    virtual void OnNavigationEvent() {}

private:
    void InvokeEvent() override;
    void OnDisable() override;
};

} // namespace zemko
