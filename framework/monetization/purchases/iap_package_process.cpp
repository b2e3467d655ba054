/*
 * Reports the revenue of a delivered purchase, finds the package it belongs to, grants the rewards
 * and records the purchase in the UserStore. ProcessPurchase() runs these steps in order and tells
 * the caller the outcome twice: through a callback and through the result for the store.
 * ConsumeProduct() settles which package is meant, and ConsumePackage() grants it.
 */
#include "framework/monetization/purchases/iap_package_process.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/data/rewards/reward_consumer.h"
#include "framework/monetization/offers/user_store.h"
#include "framework/monetization/tracking/apps_flyer_tracking.h"

namespace zemko {

PurchaseProcessingResult IAPPackageProcess::ProcessPurchase(const PurchaseEventArgs& purchaseEvent,
                                                            const InStorePackagePtr& package,
                                                            const Completion& onCompleted,
                                                            const Failure& onFailed) {
    const StoreProduct& product = purchaseEvent.purchasedProduct;
    Log::Info(product.definition.id);
    // The user has paid, whatever becomes of the report.
    Guarded([&] { SendTrackingPurchasing(product); });
    // Pending leaves the transaction open at the store, since nothing was granted.
    // ConsumeProduct() has already called onFailed by then, so onCompleted must not run as well.
    if (!ConsumeProduct(product, package, onFailed))
        return PurchaseProcessingResult::Pending;
    onCompleted(PurchaseProcessingResult::Complete);
    return PurchaseProcessingResult::Complete;
}

bool IAPPackageProcess::ConsumeProduct(const StoreProduct& product, InStorePackagePtr package,
                                       const Failure& onFailed) {
    const QString& productId = product.definition.id;
    // Without a matching package the product id leads to its entry in the package table, and that
    // entry's id to the package in the UserStore. The error message tells which of the two lookups
    // came up empty.
    if (!package || !package->Sells(productId)) {
        const IAPPackage* detail = IAPPackageAsset::Ins().Find(productId);
        package = detail ? UserStore::Ins().Find(detail->id) : nullptr;
        if (!package) {
            const QString message =
                detail ? "Can not find In Store Package with product id %1 in User Store"
                       : "Can not find package with product id %1 in IAPPackageAsset";
            onFailed(PurchaseFailureReason::ProductUnavailable, message.arg(productId));
            return false;
        }
    }
    ConsumePackage(package, product.definition.type);
    return true;
}

void IAPPackageProcess::ConsumePackage(const InStorePackagePtr& package, ProductType type) {
    const IAPPackage& detail = *package->Detail();
    Log::Info(QString("%1 Package: %2 - %3").arg(EnumName(type), detail.name, detail.productId));
    // The last argument multiplies the rewards: 2 for a package that doubles them, otherwise 1.
    RewardConsumer::ConsumeIAPPackage(detail, package->RewardDetail(),
                                      package->DoublesRewards() ? 2 : 1);
    UserStore::Ins().UpdateBuyPackage(package);
    // Read after UpdateBuyPackage() has counted this purchase, so 1 means that it is the user's
    // first. The report is guarded because the rewards are already granted, and an exception here
    // would keep onCompleted from running.
    if (UserStore::Ins().TotalBuy() == 1)
        Guarded(&TrackingManager::OnFirstIAPPurchased);
}

void IAPPackageProcess::SendTrackingPurchasing(const StoreProduct& product) {
    TrackingManager::OnIAPPurchased(Decimal{product.metadata.localizedPrice},
                                    product.metadata.isoCurrencyCode, 1, product.definition.id,
                                    product.transactionID);
    AppsFlyerTracking::TrackingPurchasing(product);
}

} // namespace zemko
