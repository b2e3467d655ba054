#include "framework/monetization/instant/fbig_store.h"

#include "framework/core/net/web_request_builder.h"

namespace zemko {
namespace {

/// The framework's code for an unknown store error.
constexpr auto kUnknownError = "33";

struct ProductDefinitionJson {
    QString id;
    QString storeSpecificId;
    QString type;
};
BOOST_DESCRIBE_STRUCT(ProductDefinitionJson, (), (id, storeSpecificId, type))

/// A receipt in the shape that the purchase manager reads.
QString ReceiptOf(const FBIGPurchase& purchase) {
    return QString::fromUtf8(Json::Print(QJsonObject{{"Store", FBIGStore::kStoreName},
                                                     {"TransactionID", purchase.purchaseToken},
                                                     {"Payload", purchase.signedRequest}}));
}

StoreProduct Described(const ProductDefinition& definition, const FBIGProduct& product) {
    return {.definition = definition,
            .availableToPurchase = true,
            .metadata = {.localizedTitle = product.title,
                         .localizedPriceString = product.price,
                         .localizedPrice = product.priceAmount,
                         .isoCurrencyCode = product.priceCurrencyCode}};
}

} // namespace

void RetreiveProductService::RetrieveProducts(const std::vector<ProductDefinition>& products) {
    std::vector<ProductDefinitionJson> definitions;
    for (const ProductDefinition& product : products)
        definitions.push_back({product.id, product.storeSpecificId, EnumName(product.type)});
    const QString json = SerializeHelper::Serialize(definitions);
    FBInstantPlugin::RetrieveProducts(json, [this,
                                             products](const std::vector<FBIGProduct>& catalog,
                                                       const std::vector<FBIGPurchase>& purchases) {
        catalogue->clear();
        for (const FBIGProduct& product : catalog) {
            const auto known =
                std::ranges::find(products, product.productID, &ProductDefinition::id);
            const ProductDefinition definition =
                known != products.end() ? *known
                                        : ProductDefinition{product.productID, product.productID};
            StoreProduct described = Described(definition, product);
            // The latest purchase that has not been consumed makes the product owned.
            for (const FBIGPurchase& purchase : purchases) {
                if (purchase.productID == product.productID && !purchase.isConsumed) {
                    described.receipt = ReceiptOf(purchase);
                    described.transactionID = purchase.purchaseToken;
                }
            }
            catalogue->push_back(std::move(described));
        }
        if (onRetrieved)
            onRetrieved();
    });
}

void PurchaseProductService::Purchase(const ProductDefinition& product) {
    FBInstantPlugin::PurchaseProduct(
        product.id,
        [this, product](const FBIGPurchase& purchase) {
            StoreProduct bought{.definition = product, .availableToPurchase = true};
            bought.definition.id = purchase.productID;
            bought.receipt = ReceiptOf(purchase);
            bought.transactionID = purchase.purchaseToken;
            if (onPurchased)
                onPurchased(bought, purchase);
        },
        [this, product] {
            biller->OnPurchaseFailed(
                {.definition = product},
                {.productId = product.id, .reason = PurchaseFailureReason::PurchasingUnavailable});
        });
}

void FinishTransactionService::FinishTransaction(const QString& purchaseToken) {
    FBInstantPlugin::FinishTransaction(purchaseToken);
}

void FBIGStore::Initialize(IStoreListener& listener, StoreConfiguration configuration) {
    m_Biller = &listener;
    retrieveService = {.biller = m_Biller, .catalogue = &catalogue, .onRetrieved = [this] {
                           m_Biller->OnInitialized(*this, {.transactionHistory = this});
                       }};
    purchaseService = {.biller = m_Biller,
                       .onPurchased = [this](const auto& product, const auto& purchase) {
                           OnPurchased(product, purchase);
                       }};
    finishService = {.biller = m_Biller, .purchaseService = &purchaseService};
    FBInstantPlugin::Store() = this;
    RetrieveProducts(configuration.products);
}

void FBIGStore::RetrieveProducts(const std::vector<ProductDefinition>& products) {
    productDefitions = products;
    retrieveService.RetrieveProducts(products);
}

void FBIGStore::Purchase(const ProductDefinition& product, const QString&) {
    purchaseService.Purchase(product);
}

void FBIGStore::FinishTransaction(const ProductDefinition& product, const QString& purchaseToken) {
    if (product.type == ProductType::Consumable)
        finishService.FinishTransaction(purchaseToken);
}

void FBIGStore::InitiatePurchase(const StoreProduct& product) {
    Purchase(product.definition, {});
}

bool FBIGStore::IsSubscribed(const QString& productId) const {
    return std::ranges::any_of(catalogue, [&](const StoreProduct& product) {
        return product.definition.id == productId &&
               product.definition.type == ProductType::Subscription && product.HasReceipt();
    });
}

QString FBIGStore::GetLastStoreSpecificPurchaseErrorCode() const {
    return kUnknownError;
}

void FBIGStore::OnPurchased(const StoreProduct& product, const FBIGPurchase& purchase) {
    // The framework finishes a purchase that its listener has completed.
    if (m_Biller->ProcessPurchase({product}) == PurchaseProcessingResult::Complete)
        FinishTransaction(product.definition, purchase.purchaseToken);
}

void FBIGPurchasingModule::Configure() {
    Runtime::Current().Provide<Purchasing>(std::make_shared<FBIGStore>());
}

} // namespace zemko
