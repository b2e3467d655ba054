#include "framework/ui/tabs/ui_tab_item.h"

#include "platform/base/error.h"
#include "platform/engine/scene/property.h"
#include "platform/engine/scene/stage.h"

namespace zemko {

void UITabContent::OnCreate() {
    if (parentItem())
        FillParent(this);
}

void UITabContent::Show(bool shown) {
    if (shown)
        Build();
    setVisible(shown);
}

QQuickItem* UITabContent::Build() {
    if (pageItem || !page)
        return pageItem;
    // Made in two steps so that it has its parent before its bindings are first evaluated, as a
    // child written in the layout would.
    QObject* made = page->beginCreate(page->creationContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (item) {
        item->setParent(this);
        item->setParentItem(this);
    }
    page->completeCreate();
    if (!item) {
        delete made;
        throw Error("A tab's page is not an item it can show. " + page->errorString());
    }
    pageItem = item;
    emit pageItemChanged();
    return item;
}

void UITabItem::SetSelected(bool isSelected) {
    SetProperty(this, selected, isSelected, &UITabItem::selectedChanged);
    if (switcher)
        switcher->SetOn(selected);
    if (progressor)
        progressor->SetValue(selected ? 1 : 0);
    OnSelectionChanged(selected);
}

} // namespace zemko
