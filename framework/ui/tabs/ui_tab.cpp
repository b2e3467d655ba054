/*
 * Keeps a list of tab buttons with one current, and shows that one's page while hiding the rest.
 * An empty list fills itself from the scene when next asked for. Wire() ties an item to the bar,
 * so that its click comes back through the virtual FocusTab() to SetFocusTab(), which swaps the
 * pages, updates the selection and sends the cursor after it.
 */
#include "framework/ui/tabs/ui_tab.h"

#include "platform/base/error.h"

namespace zemko {
namespace {

/// Inside a hidden container every item reads as hidden, so there none is left out.
bool IsLeftOut(const QQuickItem* container, const UITabItem* item) {
    return container && container->isVisible() && container->isAncestorOf(item) &&
           !item->isVisible();
}

} // namespace

const QList<QPointer<UITabItem>>& UITab::TabItems() {
    // A destroyed item leaves a null pointer behind. Dropping those first lets a list whose items
    // are all gone be filled again.
    tabItems.removeAll(nullptr);
    if (tabItems.isEmpty() && labelContainer) {
        for (UITabItem* item : FindInTree<UITabItem>(labelContainer)) {
            if (!IsLeftOut(labelContainer, item))
                Wire(item);
        }
    }
    return tabItems;
}

UITabItem* UITab::TabItem(const QString& name) {
    const auto& items = TabItems();
    const auto found =
        std::ranges::find_if(items, [&](UITabItem* item) { return item->Name() == name; });
    return found == items.end() ? nullptr : found->data();
}

UITabItem* UITab::TabItem(int index) {
    if (UITabItem* item = TabItems().value(index))
        return item;
    throw Error(QString("There is no tab at index %1").arg(index));
}

void UITab::FocusTab(int index) {
    if (UITabItem* item = TabItems().value(index))
        Guarded([&] { FocusTab(item); });
}

void UITab::AddTab(UITabItem* item, UITabContent* content) {
    item->SetTabContent(content);
    Wire(item);
}

void UITab::UpdateListTab() {
    tabItems.clear();
    const qsizetype index = TabItems().indexOf(currTabItem);
    // The index is -1 when the current item is no longer listed. With tab 2 current and tab 0
    // newly hidden it goes from 2 to 1, and the signal fires though the item is the same.
    if (currTabItem && std::exchange(currTabIndex, index) != index)
        emit selectionChanged();
}

void UITab::Wire(UITabItem* item) {
    if (!tabItems.contains(item))
        tabItems.append(item);
    item->onClick.Add(this, &UITab::OnItemClicked);
    UITabContent* page = item->TabContent();
    // Before the first selection currTabContent is null and would match any item without a page,
    // so those are compared by item.
    item->SetSelected(page ? page == currTabContent : item == currTabItem);
    if (page && !item->Selected())
        page->Show(false);
}

void UITab::OnFirstFrame() {
    // A bar that was created inside a hidden view can only now tell which items are hidden.
    tabItems.removeIf([this](UITabItem* item) { return IsLeftOut(labelContainer, item); });
    if (currTabItem)
        currTabIndex = tabItems.indexOf(currTabItem);
    else
        SetFocusTab(TabItem(defaultIndex));
}

void UITab::SetFocusTab(UITabItem* item) {
    if (!item)
        throw Error("TabItem is null");
    if (item == currTabItem)
        return;
    // Has to come before Select(), which overwrites currTabContent.
    if (currTabContent)
        currTabContent->Show(false);
    Select(item);
    if (currTabContent)
        currTabContent->Show(true);
    onTabSelected(item);
    // Reads currTabItem again, since a handler of onTabSelected may have chosen another tab.
    PlayCursorAnim(currTabItem);
}

void UITab::Select(UITabItem* item) {
    if (currTabItem)
        currTabItem->SetSelected(false);
    currTabIndex = TabItems().indexOf(item);
    currTabItem = item;
    currTabContent = item->TabContent();
    item->SetSelected(true);
    emit selectionChanged();
}

void UITab::PlayCursorAnim(QQuickItem* target) {
    if (!cursor || !target)
        return;
    cursorTarget = target;
    cursorAnim.Kill();

    // A cursor without a size has nowhere to come from.
    const QRectF from(cursor->position(), cursor->size());
    cursorAnim = Tween::Start(
        cursor, {.duration = from.isEmpty() ? 0 : scrollDuration, .ease = QEasingCurve::Linear},
        [this, from](double progress) { PlaceCursor(from, progress); });

    // Replacing the context object drops the connections to the former target. Ancestors are
    // watched too, because moving one moves the target without changing its own x or y.
    following = std::make_unique<QObject>();
    for (QQuickItem* item = target; item && item != this; item = item->parentItem()) {
        for (const auto moved : {&QQuickItem::xChanged, &QQuickItem::yChanged,
                                 &QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
            connect(item, moved, following.get(), [this] {
                if (!cursorAnim.IsPlaying())
                    PlaceCursor({}, 1);
            });
        }
    }
}

// Measures the target on each call, so a glide still lands right if the target moves meanwhile.
// From x 10 to 110, progress 0.25 gives 35. At progress 1 `from` cancels out, so an empty one will
// do.
void UITab::PlaceCursor(const QRectF& from, double progress) {
    if (!cursorTarget)
        return;
    const QRectF to =
        cursorTarget->mapRectToItem(cursor->parentItem(), cursorTarget->boundingRect());
    cursor->setPosition(from.topLeft() + (to.topLeft() - from.topLeft()) * progress);
    cursor->setSize(from.size() + (to.size() - from.size()) * progress);
}

} // namespace zemko
