/*
 * Simulates a store: it sells the configured products that the settings also list, and keeps
 * purchases in an in-memory account object. A sale waits a frame, asks through the payment sheet,
 * reports a subscription plan to the backend if there is one, records the purchase and then
 * delivers it to the listener. A purchase stays pending until the listener answers Complete.
 * Initialize must come first, since the other steps use the listener and account it sets.
 */
#include "platform/desktop/store/test_purchasing.h"

#include "platform/desktop/store/test_purchase_sheet.h"
#include "platform/engine/assets.h"
#include "platform/engine/net/addresses.h"
#include "platform/engine/net/web_request.h"
#include "platform/ports/cloud/cloud_auth.h"

namespace zemko {
namespace {

using Reason = PurchaseFailureReason;

constexpr double kBackendTimeout = 15;

} // namespace

void TestPurchasing::Initialize(IStoreListener& newListener, StoreConfiguration newConfiguration) {
    Assets::LoadSettings("TestStore", settings);
    // Only the first call takes up the promoted product, so initialising again does not offer it
    // twice.
    if (!listener)
        heldPromotion = settings.promotedProduct;
    listener = &newListener;
    configuration = std::move(newConfiguration);
    account.emplace();
    // Put off by a frame, so that the listener is not called before Initialize has returned.
    Clock::Ins().NextFrame(this, [this] { Connect(); });
}

void TestPurchasing::Connect() {
    if (Products().empty()) {
        listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                     "TestStore.json lists none of the products");
        return;
    }
    listener->OnInitialized(*this, {this, this, this});
    // Walks a copy, because delivering a purchase can confirm it and so change the account's list.
    for (const auto& purchase : std::vector(account->Purchases())) {
        if (purchase.pending)
            Deliver(purchase.productId);
    }
    // With an interceptor, the promotion stays held until the app calls
    // ContinuePromotionalPurchases; otherwise it is sold at once.
    if (!heldPromotion.isEmpty() && configuration.promotionalPurchaseInterceptor)
        configuration.promotionalPurchaseInterceptor(ProductOf(heldPromotion));
    else
        ContinuePromotionalPurchases();
}

std::vector<StoreProduct> TestPurchasing::Products() const {
    std::vector<StoreProduct> products;
    for (const ProductDefinition& definition : configuration.products) {
        if (settings.Find(definition.id))
            products.push_back(ProductOf(definition.id));
    }
    return products;
}

// An id that is not both configured and listed gives a product with little more than that id. The
// receipt is filled in only when the account holds a purchase, which is how the other methods tell
// that a product is owned.
StoreProduct TestPurchasing::ProductOf(const QString& id) const {
    const auto definition = std::ranges::find(configuration.products, id, &ProductDefinition::id);
    const auto* listed = settings.Find(id);
    if (definition == configuration.products.end() || !listed)
        return {.definition = {id, id}};

    // Two decimals are always shown: a symbol of "$" and a price of 4.5 give "$4.50".
    const QString price = settings.currencySymbol + QString::number(listed->price, 'f', 2);
    StoreProduct product{
        *definition, listed->available, {listed->title, price, listed->price, settings.currency}};
    if (const auto* purchase = account->Find(id)) {
        product.transactionID = purchase->transactionId;
        product.receipt = Json::Print(
            QJsonObject{{"Store", "TestStore"}, {"TransactionID", purchase->transactionId}});
    }
    return product;
}

bool TestPurchasing::IsSubscribed(const QString& productId) const {
    const StoreProduct product = ProductOf(productId);
    return product.definition.type == ProductType::Subscription && product.HasReceipt();
}

std::optional<QString> TestPurchasing::SubscriptionDetails(const StoreProduct& product) const {
    if (!IsSubscribed(product.definition.id))
        return std::nullopt;
    return Json::Print(QJsonObject{{"productId", product.definition.id}});
}

QString TestPurchasing::GetLastStoreSpecificPurchaseErrorCode() const {
    return EnumName(lastFailure ? lastFailure->reason : Reason::Unknown);
}

// Delivers every purchase again, confirmed or not, and then reports success.
void TestPurchasing::RestoreTransactions(RestoreHandler onRestored) {
    Clock::Ins().NextFrame(this, [this, onRestored] {
        for (const auto& purchase : std::vector(account->Purchases()))
            Deliver(purchase.productId);
        onRestored(true, {});
    });
}

void TestPurchasing::ContinuePromotionalPurchases() {
    if (!heldPromotion.isEmpty())
        Sell(std::exchange(heldPromotion, {}), {});
}

Task<> TestPurchasing::Sell(QString id, QString replacedId) {
    co_await NextFrame();
    if (charge.IsRunning())
        co_return Fail({id, Reason::ExistingPurchasePending, "Another purchase is under way"});

    // The member lets a later Sell see that a charge is running and fail with
    // ExistingPurchasePending; the local copy is what this sale awaits.
    const Task<Failure> current = charge = Charge(id, replacedId);
    if (const Failure failure = co_await current)
        Fail(*failure);
    else
        Deliver(id);
}

// Gives nothing when the sale succeeded, or else the reason for refusal. The purchase is added
// last, so a closed sheet, a declined payment or a failed backend report leaves the account
// unchanged.
Task<TestPurchasing::Failure> TestPurchasing::Charge(QString id, QString replacedId) {
    const auto refusal = [&id](Reason reason, const QString& message) {
        return Failure({id, reason, message});
    };
    const StoreProduct product = ProductOf(id);
    if (!product.availableToPurchase)
        co_return refusal(Reason::ProductUnavailable, "The product is not on sale");
    if (product.HasReceipt())
        co_return refusal(Reason::DuplicateTransaction, "The product is owned already");

    // Copied, because the settings can be loaded again while the sheet is open.
    const TestStoreSettings::Product listed = *settings.Find(id);
    try {
        const auto answer = co_await TestPurchaseSheet::Ask(
            {listed.title, product.metadata.localizedPriceString, listed.period,
             ProductOf(replacedId).metadata.localizedTitle, configuration.developerMode});
        if (answer == TestPurchaseSheet::Cancelled)
            co_return refusal(Reason::UserCancelled, "The sheet was closed");
        if (answer == TestPurchaseSheet::Declined)
            co_return refusal(Reason::PaymentDeclined, "The payment was declined");
        if (listed.plan)
            co_await ReportPlan(*listed.plan);
    } catch (const std::exception& error) {
        co_return refusal(Reason::PurchasingUnavailable, QString::fromUtf8(error.what()));
    }
    account->Add(id, replacedId);
    co_return std::nullopt;
}

Task<> TestPurchasing::ReportPlan(int plan) {
    const QString token = co_await CloudAuth::Ins().IdToken(false);
    auto request = HttpRequest::PostForm(Addresses::Resolve(settings.subscriptionUrl),
                                         {{"plan", QString::number(plan)}});
    request.SetHeader("authorization", "Bearer " + token.toUtf8());
    request.timeout = kBackendTimeout;
    // Thrown to Charge, which turns it into a PurchasingUnavailable refusal.
    if (const HttpResponse response = co_await Fetch(request); !response.Succeeded())
        throw Error("The backend could not be told of the subscription: " + response.error);
}

// Confirms only on Complete. If the listener fails or answers Pending, the purchase stays
// unconfirmed, and Connect delivers it again if the same account still holds it as pending.
void TestPurchasing::Deliver(const QString& id) {
    const StoreProduct product = ProductOf(id);
    auto result = PurchaseProcessingResult::Pending;
    if (!Guarded([&] { result = listener->ProcessPurchase({product}); }))
        Fail({id, Reason::Unknown, "The app could not process the purchase"});
    else if (result == PurchaseProcessingResult::Complete)
        account->Confirm(id, product.definition.type == ProductType::Consumable);
}

void TestPurchasing::Fail(const PurchaseFailureDescription& failure) {
    // Stored before the listener is called, so that it can ask for the error code from within the
    // callback.
    lastFailure = failure;
    listener->OnPurchaseFailed(ProductOf(failure.productId), failure);
}

} // namespace zemko
