#pragma once

#include "framework/cloud/instant/fb_instant_plugin.h"
#include "platform/ports/store/purchasing.h"

namespace zemko {

/// The store's callback into the purchasing framework, and the services that the store splits
/// its work into.
struct RetreiveProductService {
    void RetrieveProducts(const std::vector<ProductDefinition>& products);

    IStoreListener* biller = nullptr;
    /// Filled when the page answers, in catalogue order.
    std::vector<StoreProduct>* catalogue = nullptr;
    std::function<void()> onRetrieved;
};

struct PurchaseProductService {
    void Purchase(const ProductDefinition& product);

    IStoreListener* biller = nullptr;
    std::function<void(const StoreProduct&, const FBIGPurchase&)> onPurchased;
};

struct FinishTransactionService {
    void FinishTransaction(const QString& purchaseToken);

    IStoreListener* biller = nullptr;
    PurchaseProductService* purchaseService = nullptr;
};

/// A store that sells through the page that hosts the app as an instant game. It registers as
/// "FBIGStore", and also answers the questions about the last failure.
class FBIGStore : public Purchasing,
                  public Trackable,
                  private IStoreController,
                  private ITransactionHistoryExtensions {
public:
    static constexpr auto kStoreName = "FBIGStore";

    void Initialize(IStoreListener& listener, StoreConfiguration configuration) override;
    void RetrieveProducts(const std::vector<ProductDefinition>& products);
    void Purchase(const ProductDefinition& product, const QString& developerPayload);
    /// Consumes a consumable on the page; other kinds are left alone.
    void FinishTransaction(const ProductDefinition& product, const QString& purchaseToken);

    /// The product descriptions of the last catalogue, in the page's order.
    std::vector<StoreProduct> Products() const override { return catalogue; }

private:
    void InitiatePurchase(const StoreProduct& product) override;
    bool IsSubscribed(const QString& productId) const override;
    QString GetLastStoreSpecificPurchaseErrorCode() const override;
    std::optional<PurchaseFailureDescription> GetLastPurchaseFailureDescription() const override {
        return std::nullopt;
    }
    void OnPurchased(const StoreProduct& product, const FBIGPurchase& purchase);

    IStoreListener* m_Biller = nullptr;
    std::vector<ProductDefinition> productDefitions;
    std::vector<StoreProduct> catalogue;
    RetreiveProductService retrieveService;
    PurchaseProductService purchaseService;
    FinishTransactionService finishService;
};

/// Hands the purchasing framework the instant-games store in place of the platform's.
struct FBIGPurchasingModule {
    static FBIGPurchasingModule Instance() { return {}; }
    /// Provides one FBIGStore as the runtime's store.
    void Configure();
};

} // namespace zemko
