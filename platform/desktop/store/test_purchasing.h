#pragma once

#include "platform/desktop/store/test_store_account.h"
#include "platform/ports/store/purchasing.h"

namespace zemko {

/// A store that asks through the TestPurchaseSheet and charges nothing. As a real store's servers
/// would, it tells the backend of a subscription before it delivers the purchase.
class TestPurchasing : public Purchasing,
                       public Trackable,
                       private IStoreController,
                       private ITransactionHistoryExtensions,
                       private IAppleExtensions,
                       private IGooglePlayStoreExtensions {
public:
    void Initialize(IStoreListener& newListener, StoreConfiguration newConfiguration) override;

private:
    using Failure = std::optional<PurchaseFailureDescription>;

    std::vector<StoreProduct> Products() const override;
    void InitiatePurchase(const StoreProduct& product) override { Sell(product.definition.id, {}); }
    bool IsSubscribed(const QString& productId) const override;

    QString GetLastStoreSpecificPurchaseErrorCode() const override;
    Failure GetLastPurchaseFailureDescription() const override { return lastFailure; }

    void RestoreTransactions(RestoreHandler onRestored) override;
    // Nobody has to approve a purchase here, and there is no page of promotions.
    void RegisterPurchaseDeferredListener(ProductHandler) override {}
    void ShowInStorePromotions(const StoreProduct&) override {}
    void ContinuePromotionalPurchases() override;

    std::optional<QString> SubscriptionDetails(const StoreProduct& product) const override;
    void UpgradeDowngradeSubscription(const QString& oldId, const QString& newId) override {
        Sell(newId, oldId);
    }

    void Connect();
    /// One that is not in the catalogue has only its id.
    StoreProduct ProductOf(const QString& id) const;
    Task<> Sell(QString id, QString replacedId);
    Task<Failure> Charge(QString id, QString replacedId);
    Task<> ReportPlan(int plan);
    void Deliver(const QString& id);
    void Fail(const PurchaseFailureDescription& failure);

    IStoreListener* listener = nullptr;
    StoreConfiguration configuration;
    TestStoreSettings settings;
    std::optional<TestStoreAccount> account;
    Task<Failure> charge;
    Failure lastFailure;
    QString heldPromotion;
};

} // namespace zemko
