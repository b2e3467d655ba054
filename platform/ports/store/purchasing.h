#pragma once

#include "platform/engine/runtime.h"
#include "platform/ports/store/store_product.h"

namespace zemko {

/// The store delivers a purchase that was left pending again.
enum class PurchaseProcessingResult { Complete, Pending };

BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending,
                        ProductUnavailable, SignatureInvalid, UserCancelled, PaymentDeclined,
                        DuplicateTransaction, Unknown)
BOOST_DEFINE_ENUM_CLASS(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable,
                        AppNotKnown)

struct PurchaseEventArgs {
    StoreProduct purchasedProduct;
};

struct PurchaseFailureDescription {
    QString productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    QString message;
};

using ProductHandler = std::function<void(const StoreProduct&)>;

class IStoreController {
public:
    virtual ~IStoreController() = default;

    virtual std::vector<StoreProduct> Products() const = 0;
    /// Ends, in a later frame, with the listener's ProcessPurchase() or OnPurchaseFailed().
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    virtual bool IsSubscribed(const QString& productId) const = 0;
};

class ITransactionHistoryExtensions {
public:
    virtual ~ITransactionHistoryExtensions() = default;

    virtual QString GetLastStoreSpecificPurchaseErrorCode() const = 0;
    virtual std::optional<PurchaseFailureDescription> GetLastPurchaseFailureDescription() const = 0;
};

class IAppleExtensions {
public:
    using RestoreHandler = std::function<void(bool success, const QString& message)>;

    virtual ~IAppleExtensions() = default;

    /// Delivers the earlier purchases to the listener, and then calls `onRestored`.
    virtual void RestoreTransactions(RestoreHandler onRestored) = 0;
    /// For purchases that wait for somebody's approval.
    virtual void RegisterPurchaseDeferredListener(ProductHandler onDeferred) = 0;
    virtual void ShowInStorePromotions(const StoreProduct& product) = 0;
    virtual void ContinuePromotionalPurchases() = 0;
};

class IGooglePlayStoreExtensions {
public:
    virtual ~IGooglePlayStoreExtensions() = default;

    /// The store's description of a running subscription; none when it is not held.
    virtual std::optional<QString> SubscriptionDetails(const StoreProduct& product) const = 0;
    /// Ends as a purchase of the new product does.
    virtual void UpgradeDowngradeSubscription(const QString& oldId, const QString& newId) = 0;
};

/// What only some stores can do. They live as long as the runtime.
struct StoreExtensions {
    ITransactionHistoryExtensions* transactionHistory = nullptr;
    IAppleExtensions* apple = nullptr;
    IGooglePlayStoreExtensions* googlePlay = nullptr;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(IStoreController& controller, const StoreExtensions& extensions) = 0;
    /// `message` may be empty.
    virtual void OnInitializeFailed(InitializationFailureReason reason, const QString& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchaseEvent) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product,
                                  const PurchaseFailureDescription& failure) = 0;
};

struct StoreConfiguration {
    void AddProduct(const QString& id, ProductType type) { products.push_back({id, id, type}); }

    std::vector<ProductDefinition> products;
    /// Asks a store that has mock billing or a sandbox to use it.
    bool testBilling = false;
    /// A simulated store then also offers to make a purchase fail.
    bool developerMode = false;
    /// When set, a purchase that began on the App Store's own pages is held and reported here.
    ProductHandler promotionalPurchaseInterceptor;
};

/// The platform's store.
class Purchasing : public Port<Purchasing> {
public:
    /// Answers in a later frame, and may be called again. `listener` must last the whole run.
    virtual void Initialize(IStoreListener& listener, StoreConfiguration configuration) = 0;
};

} // namespace zemko
