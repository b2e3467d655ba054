#pragma once

#include "framework/analytics/tracking_manager.h"
#include "platform/ports/store/store_product.h"

/// What goes to the attribution service directly, and not as an analytics event.
namespace zemko::AppsFlyerTracking {

void Init();
/// Reports subscriptions only.
void TrackingPurchasing(const StoreProduct& product);
void OnAdRevenue(const AdRevenue& revenue);

} // namespace zemko::AppsFlyerTracking
