#pragma once

#include "framework/ui/tabs/ui_tab_item.h"
#include "platform/engine/tween.h"

namespace zemko {

/// A tab bar with its pages. The items are found below `labelContainer`, and `cursor` glides to the
/// place and size of the selected one. Tabs may be added, and one selected, before the first frame,
/// which otherwise selects `defaultIndex`. An override of a hook calls its base.
class UITab : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int defaultIndex MEMBER defaultIndex)
    Q_PROPERTY(QQuickItem* labelContainer MEMBER labelContainer)
    Q_PROPERTY(QQuickItem* contentContainer MEMBER contentContainer)
    Q_PROPERTY(QQuickItem* cursor MEMBER cursor)
    Q_PROPERTY(float scrollDuration MEMBER scrollDuration)
    Q_PROPERTY(int currTabIndex READ CurrTabIndex NOTIFY selectionChanged)

public:
    const QList<QPointer<UITabItem>>& TabItems();
    /// The first item whose page has that objectName, or none.
    UITabItem* TabItem(const QString& name);
    /// Throws when out of range.
    UITabItem* TabItem(int index);

    UITabContent* CurrTabContent() const { return currTabContent; }
    UITabItem* CurrTabItem() const { return currTabItem; }
    int CurrTabIndex() const { return currTabIndex; }

    /// An index out of range is ignored.
    Q_INVOKABLE void FocusTab(int index);
    /// Throws for an unknown name, except on pages that would slide.
    void FocusTab(const QString& name) { FocusTab(TabItem(name)); }

    virtual void AddTab(UITabItem* item, UITabContent* content);
    /// Finds the items again, after some were added, hidden or removed in the scene.
    virtual void UpdateListTab();

    Event<UITabItem*> onTabSelected;

    int defaultIndex = 0;
    QQuickItem* labelContainer = nullptr;
    QQuickItem* contentContainer = nullptr;
    QQuickItem* cursor = nullptr;
    /// Seconds that the cursor, and a page, takes to arrive.
    float scrollDuration = 0.5;

signals:
    void selectionChanged();

protected:
    void OnCreate() override { TabItems(); }
    void OnFirstFrame() override;

    virtual void FocusTab(UITabItem* item) { SetFocusTab(item); }
    virtual void SetFocusTab(UITabItem* item);
    /// Makes the item the current one, without showing or hiding a page.
    void Select(UITabItem* item);
    void PlayCursorAnim(QQuickItem* target);

private:
    void Wire(UITabItem* item);
    void OnItemClicked(UITabItem* item) { FocusTab(item); }
    void PlaceCursor(const QRectF& from, double progress);

    QList<QPointer<UITabItem>> tabItems;
    QPointer<UITabItem> currTabItem;
    QPointer<UITabContent> currTabContent;
    int currTabIndex = 0;
    QPointer<QQuickItem> cursorTarget;
    Tween cursorAnim;
    /// The context of the connections by which the cursor follows its target.
    std::unique_ptr<QObject> following;
};

} // namespace zemko
