/*
 * Shows one unlocked content, replacing the view that the previous one left.
 */
#include "framework/ui/widgets/ui_unlock_content.h"

namespace zemko {

void UIUnlockContent::SetData(const UnlockContentDetail* const& detail) {
    if (uiPrefab) {
        uiPrefab->setVisible(false);
        Destroy(uiPrefab);
    }
    uiPrefab = prefabContainer ? detail->ViewTemplate().Instantiate(prefabContainer) : nullptr;
    displayName = detail->DisplayName();
    // Needs uiPrefab set first: without a view or a container, the icon stands in.
    icon = uiPrefab ? QUrl() : detail->Icon().Url();
    emit changed();
}

} // namespace zemko
