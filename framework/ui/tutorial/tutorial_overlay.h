#pragma once

#include "framework/ui/tutorial/tutorial_asset.h"
#include "framework/ui/tutorial/tutorial_panels.h"
#include "framework/ui/tutorial/tutorial_pointers.h"

namespace zemko {

/// The visible side of the tutorial player, above the screens. It is hidden while a screen, such
/// as a popup, covers what its tutorial is about. Dialogs and instruction panels are
/// made in `container`.
class TutorialOverlay : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* container MEMBER container)
    Q_PROPERTY(QQuickItem* lockTouchMask MEMBER lockTouchMask)
    Q_PROPERTY(QQuickItem* skipButton MEMBER skipButton)
    Q_PROPERTY(zemko::UITutorialHand* hand MEMBER hand)
    Q_PROPERTY(zemko::UITutorialFocus* focusFrame MEMBER focus)

public:
    TutorialOverlay() { Stage::MarkNoScreen(this); }

    /// A hidden T from that template. Throws when the template is something else.
    template <class T>
    T* MakePanel(const Template& source) {
        return &dynamic_cast<T&>(*MakeHidden(source));
    }

    QQuickItem* container = nullptr;
    QQuickItem* lockTouchMask = nullptr;
    QQuickItem* skipButton = nullptr;
    UITutorialHand* hand = nullptr;
    UITutorialFocus* focus = nullptr;

signals:
    void skipClicked();

private:
    QQuickItem* MakeHidden(const Template& source) {
        QQuickItem* panel =
            Stage::Ins().Instantiate(source.layout, container, {{"visible", false}});
        FillParent(panel);
        return panel;
    }
};

} // namespace zemko
