#include "framework/ui/tabs/ui_tab_item.h"

#include "platform/engine/scene/property.h"
#include "platform/engine/scene/stage.h"

namespace zemko {

void UITabContent::OnCreate() {
    if (parentItem())
        FillParent(this);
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
