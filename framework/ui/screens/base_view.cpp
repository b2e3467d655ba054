/*
 * Binds the show and hide events to virtual hooks, so an override of OnShow() replaces the report.
 */
#include "framework/ui/screens/base_view.h"

#include "framework/analytics/tracking_manager.h"

namespace zemko {

BaseView::BaseView() {
    showStarted.Add(this, &BaseView::OnShow);
    hideFinished.Add(this, &BaseView::OnHide);
}

void BaseView::OnShow() {
    TrackingManager::OnEnterView(name);
}

} // namespace zemko
