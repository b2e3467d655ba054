#pragma once

#include "framework/core/scene/progressor.h"
#include "framework/ui/switchers/ui_switcher.h"

#include <QQmlComponent>

namespace zemko {

/// One page of a UITab. It is hidden, and so disabled, until its tab is selected. It takes its
/// parent's size and is moved by UIPages, so the layout gives it no anchors or geometry.
///
/// Its contents are either its children, made with the screen, or a `page` component, made when
/// the page first shows (or is asked for) and kept from then on. A screen of many tabs then pays
/// at its start only for the page that it opens on.
class UITabContent : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* page MEMBER page)
    /// The item made from `page`; none until then.
    Q_PROPERTY(QQuickItem* pageItem READ PageItem NOTIFY pageItemChanged)

public:
    UITabContent() { setVisible(false); }

    void Show(bool shown);
    QQuickItem* PageItem() const { return pageItem; }
    /// Makes the item of `page` now, hidden if the page is. Returns it, or none without a page.
    /// Throws when the page cannot be made.
    QQuickItem* Build();

signals:
    void pageItemChanged();

protected:
    /// An override calls this.
    void OnCreate() override;

private:
    QQmlComponent* page = nullptr;
    QPointer<QQuickItem> pageItem;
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
