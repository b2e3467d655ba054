#pragma once

#include "platform/engine/scene/component.h"

namespace zemko {

/// Scrolls a Flickable to whichever child of `contentContainer` asks for focus. The children are
/// those of its first frame that are, or directly hold, a NavigationScrollFocusItem.
class NavigationScrollHandler : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect)
    Q_PROPERTY(QQuickItem* contentContainer MEMBER contentContainer)

protected:
    void OnFirstFrame() override;
    void AddEvent(QQuickItem* child);
    void DoAction(QQuickItem* target);

private:
    QQuickItem* scrollRect = nullptr;
    QQuickItem* contentContainer = nullptr;
};

/// A button that starts a navigation. An id below 1 does nothing.
class UINavigationTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int navigationId MEMBER navigationId)

public:
    Q_INVOKABLE void OnClick();

private:
    int navigationId = -1;
};

} // namespace zemko
