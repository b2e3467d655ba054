#pragma once

#include "framework/monetization/offers/in_store_package.h"
#include "platform/ports/store/purchasing.h"

namespace zemko {

/// Turns a purchase that the store delivered into what the user bought.
class IAPPackageProcess {
public:
    using Completion = std::function<void(PurchaseProcessingResult)>;
    using Failure = std::function<void(PurchaseFailureReason, const QString& message)>;

    /// Reports the revenue, grants, and calls one of the two callbacks.
    static PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchaseEvent,
                                                    const InStorePackagePtr& package,
                                                    const Completion& onCompleted,
                                                    const Failure& onFailed);
    /// `package` is granted only when it sells that product; otherwise the product decides.
    static bool ConsumeProduct(const StoreProduct& product, InStorePackagePtr package,
                               const Failure& onFailed);
    /// Grants and counts one purchase.
    static void ConsumePackage(const InStorePackagePtr& package, ProductType type);
    static void SendTrackingPurchasing(const StoreProduct& product);
};

} // namespace zemko
