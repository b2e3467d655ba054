#pragma once

#include "framework/core/scene/progressor.h"
#include "framework/ui/switchers/ui_switcher.h"

namespace zemko {

/// One page of a UITab. It is hidden, and so disabled, until its tab is selected. It takes its
/// parent's size and is moved by UIPages, so the layout gives it no anchors or geometry.
class UITabContent : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    UITabContent() { setVisible(false); }

    void Show(bool shown) { setVisible(shown); }

protected:
    /// An override calls this.
    void OnCreate() override;
};

/// One button of a UITab. Its layout calls InvokeClick(), and disables the button while `selected`.
class UITabItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UITabContent* tabContent READ TabContent WRITE SetTabContent)
    Q_PROPERTY(zemko::Progressor* progressor MEMBER progressor)
    Q_PROPERTY(zemko::UISwitcher* switcher MEMBER switcher)
    Q_PROPERTY(bool selected READ Selected NOTIFY selectedChanged)

public:
    /// The objectName of its page; empty when it has none.
    QString Name() const { return tabContent ? tabContent->objectName() : QString(); }
    UITabContent* TabContent() const { return tabContent; }
    void SetTabContent(UITabContent* content) { tabContent = content; }
    bool Selected() const { return selected; }
    void SetSelected(bool isSelected);

    Q_INVOKABLE void InvokeClick() {
        Guarded([this] { OnClick(); });
    }

    Event<UITabItem*> onClick;

signals:
    void selectedChanged();

protected:
    virtual void OnClick() { onClick(this); }
    virtual void OnSelectionChanged([[maybe_unused]] bool isSelected) {}

private:
    QPointer<UITabContent> tabContent;
    Progressor* progressor = nullptr;
    UISwitcher* switcher = nullptr;
    bool selected = false;
};

} // namespace zemko
