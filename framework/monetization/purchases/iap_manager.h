#pragma once

#include "framework/core/singleton.h"
#include "framework/monetization/purchases/purchase_listener.h"

namespace zemko {

class InStorePackage;

/// The one gateway to the platform's store. Until the store has answered Init() there is no
/// catalogue, and every product counts as unknown.
class IAPManager : public Trackable, public SingletonMono<IAPManager>, public IStoreListener {
public:
    /// Sets the store up with every product of the package table.
    void Init();
    bool InitializationComplete() const { return controller != nullptr; }

    std::optional<StoreProduct> GetProduct(const QString& productId) const;
    /// The user holds a running subscription to that product.
    bool IsSubscribed(const QString& productId) const;

    /// Refused while another purchase is under way.
    void DoPurchase(const std::shared_ptr<InStorePackage>& purchasePackage);
    void DoPurchase(const QString& productId);
    /// Listeners hear only how it ends.
    void UpdateSubscription(const QString& newProductId, const QString& oldProductId);
    /// Only Apple's store can do this.
    void RestoreTransaction();

    /// A listener that is added twice is told twice.
    void AddListener(IPurchaseListener* listener);
    void RemoveListener(IPurchaseListener* listener);

    bool PurchaseRestoring() const { return purchaseRestoring; }
    int RestoredTransactionCount() const { return restoredTransactionCount; }
    /// Of the last completed purchase; none when that was started by its product id.
    std::shared_ptr<InStorePackage> PurchasedPackage() const { return purchasedPackage; }

    IStoreController* StoreController() const { return controller; }
    const StoreExtensions& ExtensionProvider() const { return extensions; }

    Event<> onInitialized;

    // Called by the store.
    void OnInitialized(IStoreController& store, const StoreExtensions& storeExtensions) override;
    void OnInitializeFailed(InitializationFailureReason reason, const QString& message) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchaseEvent) override;
    void OnPurchaseFailed(const StoreProduct& product,
                          const PurchaseFailureDescription& failure) override;

private:
    struct Registration {
        IPurchaseListener* listener;
        Owner owner;
    };

    /// Logs an error when there is none.
    std::optional<StoreProduct> RequireProduct(const QString& productId) const;
    void Tell(const std::function<void(IPurchaseListener&)>& message) const;

    static void OnDeferred(const StoreProduct& product);
    Task<> OnPromotionalPurchase(StoreProduct product);
    void OnTransactionsRestored(bool success, const QString& message);

    IStoreController* controller = nullptr;
    StoreExtensions extensions;
    bool purchaseRestoring = false;
    int restoredTransactionCount = 0;
    bool purchaseInProgress = false;
    std::shared_ptr<InStorePackage> processingPackage;
    std::shared_ptr<InStorePackage> purchasedPackage;
    std::vector<Registration> listeners;
};

} // namespace zemko
