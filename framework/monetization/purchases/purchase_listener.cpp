/*
 * Keeps a component registered with the IAPManager while it is enabled; disabling it does nothing
 * if no manager exists.
 */
#include "framework/monetization/purchases/purchase_listener.h"

#include "framework/monetization/purchases/iap_manager.h"

namespace zemko {

void BaseIAPPurchaseHandler::OnEnable() {
    IAPManager::Ins().AddListener(this);
}

void BaseIAPPurchaseHandler::OnDisable() {
    if (IAPManager* manager = IAPManager::Existing())
        manager->RemoveListener(this);
}

} // namespace zemko
