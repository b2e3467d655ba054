/*
 * Hands the products of the package table to the platform's store, starts purchases and restores
 * there, and passes their outcome on to the registered listeners. DoPurchase() raises
 * purchaseInProgress and calls the store, which answers through ProcessPurchase() or
 * OnPurchaseFailed(); a completed or failed purchase lowers the flag again. ProcessPurchase()
 * leaves the granting to IAPPackageProcess. A purchase made with a package keeps it in
 * processingPackage until the answer comes, and it becomes purchasedPackage if it sells the
 * delivered product. OnInitialized() fills controller and extensions, so product lookups find
 * nothing before it.
 */
#include "framework/monetization/purchases/iap_manager.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/core/settings/global_config.h"
#include "framework/monetization/purchases/iap_package_process.h"
#include "platform/engine/engine_settings.h"

namespace zemko {
namespace {

QString FlagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

void IAPManager::Init() {
    const GlobalConfig& config = GlobalConfig::Ins();
    StoreConfiguration configuration;
    configuration.developerMode = config.fakeStoreMode == FakeStoreMode::DeveloperUser;
#ifndef NDEBUG
    configuration.testBilling = true;
#endif
    if (config.appStorePromotionPurchase) {
        configuration.promotionalPurchaseInterceptor =
            std::bind_front(&IAPManager::OnPromotionalPurchase, this);
        Log::Info("Setting Apple promotional purchase interceptor callback");
    }
    for (const IAPPackage* package : IAPPackageAsset::Ins().Packages()) {
        configuration.AddProduct(package->productId, package->type);
        // A promotion has its own product id, so one package can register two products, both with
        // the package's type.
        if (!package->promotionProductId.isEmpty())
            configuration.AddProduct(package->promotionProductId, package->type);
    }
    if (!configuration.products.empty())
        Guarded([&] { Purchasing::Ins().Initialize(*this, std::move(configuration)); });
}

void IAPManager::OnInitialized(IStoreController& store, const StoreExtensions& storeExtensions) {
    Log::Info("IAPManager Initialized");
    // Set before onInitialized() fires, because its handlers check InitializationComplete() and
    // look up products.
    controller = &store;
    extensions = storeExtensions;
    extensions.apple->RegisterPurchaseDeferredListener(&IAPManager::OnDeferred);
    for (const StoreProduct& product : store.Products()) {
        const bool isSubscription = product.definition.type == ProductType::Subscription;
        Log::Info(product.definition.storeSpecificId +
                  (isSubscription ? '|' + FlagText(product.HasReceipt()) : QString()));
        if (product.availableToPurchase && GlobalConfig::Ins().appStorePromotionPurchase)
            extensions.apple->ShowInStorePromotions(product);
    }
    onInitialized();
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason, const QString& message) {
    Log::Error("Purchasing failed to initialize. Reason: " + EnumName(reason) +
               (message.isEmpty() ? QString() : " - " + message));
}

std::optional<StoreProduct> IAPManager::GetProduct(const QString& productId) const {
    if (!controller || productId.isEmpty())
        return std::nullopt;
    for (const StoreProduct& product : controller->Products()) {
        if (product.definition.id == productId)
            return product;
    }
    return std::nullopt;
}

std::optional<StoreProduct> IAPManager::RequireProduct(const QString& productId) const {
    const auto product = GetProduct(productId);
    if (!product)
        Log::Error("No product has id " + productId);
    return product;
}

bool IAPManager::IsSubscribed(const QString& productId) const {
    return controller && controller->IsSubscribed(productId);
}

void IAPManager::DoPurchase(const InStorePackagePtr& purchasePackage) {
    if (purchaseInProgress) {
        Log::Info("Please wait, purchase in progress");
        return;
    }
    // Stored before the call below, since the store may answer from inside InitiatePurchase(), and
    // ProcessPurchase() takes the package from here.
    processingPackage = purchasePackage;
    DoPurchase(purchasePackage->AvailableProductId());
    // The flag is down here if the product was unknown or the store has already answered. A
    // package left behind would then be taken for part of the next purchase.
    if (!purchaseInProgress)
        processingPackage.reset();
}

void IAPManager::DoPurchase(const QString& productId) {
    const auto product = RequireProduct(productId);
    if (!product)
        return;
    // Raised before the store is called: an answer that arrives during InitiatePurchase() lowers
    // it, and raising it afterwards would leave it up with no answer to come. A product was found,
    // so controller is set.
    purchaseInProgress = true;
    Tell(&IPurchaseListener::OnPurchaseBegin);
    controller->InitiatePurchase(*product);
    TrackingManager::OnIAPPurchaseStart(productId);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const PurchaseEventArgs& purchaseEvent) {
    const StoreProduct& product = purchaseEvent.purchasedProduct;
    Log::Info("ProcessPurchase: " + product.definition.id);
    // Taken out at once, so that a later delivery is not matched with this package. It is null
    // when the purchase was started by product id or by the store.
    const InStorePackagePtr package = std::exchange(processingPackage, nullptr);
    purchasedPackage.reset();

    // During a restore each delivery is counted, but only non-consumables go on to be granted. Two
    // non-consumables and one subscription give a count of 3 and two grants.
    if (purchaseRestoring) {
        ++restoredTransactionCount;
        if (product.definition.type != ProductType::NonConsumable)
            return PurchaseProcessingResult::Complete;
    }

    const auto onCompleted = [&](PurchaseProcessingResult) {
        // Set before the listeners are told, so that they can read PurchasedPackage() in
        // OnPurchaseCompleted(). The flag falls after them, so a package purchase started from
        // that callback is still refused.
        if (package && package->Sells(product.definition.id))
            purchasedPackage = package;
        Tell([&](IPurchaseListener& each) { each.OnPurchaseCompleted(product, purchaseEvent); });
        purchaseInProgress = false;
    };
    // A purchase that could not be granted ends like one that failed at the store. The detailed
    // message goes only to the log; listeners get the reason.
    const auto onFailed = [&](PurchaseFailureReason reason, const QString& message) {
        Log::Error(message);
        OnPurchaseFailed(product, {product.definition.id, reason, "Unknown"});
    };
    return IAPPackageProcess::ProcessPurchase(purchaseEvent, package, onCompleted, onFailed);
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product,
                                  const PurchaseFailureDescription& failure) {
    Log::Info(QString("Purchase Failed: %1|%2|%3")
                  .arg(failure.productId, EnumName(failure.reason), failure.message));
    // Guarded, because an exception from the tracking would skip the lines below and leave
    // purchaseInProgress raised, which blocks further package purchases.
    Guarded([&] { TrackingManager::OnIAPPurchaseFailed(product.definition.id); });
    if (const auto* history = extensions.transactionHistory) {
        Log::Info("Store specific error code: " + history->GetLastStoreSpecificPurchaseErrorCode());
        if (const auto last = history->GetLastPurchaseFailureDescription())
            Log::Info("Purchase failure description message: " + last->message);
    }
    Tell([&](IPurchaseListener& each) { each.OnPurchaseFailed(product, failure.reason); });
    purchaseInProgress = false;
    processingPackage.reset();
}

void IAPManager::UpdateSubscription(const QString& newProductId, const QString& oldProductId) {
    Log::Info(QString("Update Subscription from %1 to %2").arg(oldProductId, newProductId));
    const auto oldProduct = RequireProduct(oldProductId);
    // Finding both products also proves that OnInitialized() has run and filled the extensions.
    // The store call below takes the old id first, the reverse of this method's own parameters.
    if (!oldProduct || !RequireProduct(newProductId))
        return;
    if (const auto details = extensions.googlePlay->SubscriptionDetails(*oldProduct)) {
        Log::Info("Current Production Info " + *details);
        extensions.googlePlay->UpgradeDowngradeSubscription(oldProductId, newProductId);
    }
}

void IAPManager::RestoreTransaction() {
    if (const auto platform = EngineSettings::Ins().platform; platform != DevicePlatform::Apple) {
        Log::Warning(EnumName(platform) + " does not support restoring purchases");
        return;
    }
    restoredTransactionCount = 0;
    purchaseRestoring = true;
    Tell(&IPurchaseListener::OnRestorePurchaseBegin);
    // Without the Apple extension the failure is reported through the same callback, so
    // purchaseRestoring drops again and listeners that heard the beginning also hear an end.
    if (extensions.apple)
        extensions.apple->RestoreTransactions(
            std::bind_front(&IAPManager::OnTransactionsRestored, this));
    else
        OnTransactionsRestored(false, "The store is not set up");
}

void IAPManager::OnTransactionsRestored(bool success, const QString& message) {
    Log::Info(QString("Transactions restored: %1 - %2 - %3")
                  .arg(FlagText(success), message, QString::number(restoredTransactionCount)));
    // Lowered before the listeners are told, so PurchaseRestoring() is already false in their
    // callbacks. The count stays readable until the next restore sets it to 0.
    purchaseRestoring = false;
    if (success)
        Tell([&](auto& each) { each.OnRestorePurchaseSuccess(restoredTransactionCount); });
    else
        Tell(&IPurchaseListener::OnRestorePurchaseFailed);
}

void IAPManager::OnDeferred(const StoreProduct& product) {
    Log::Info("Purchase deferred: " + product.definition.id);
}

// The product is taken by value because the coroutine outlives the call that started it. The
// extension is checked after the wait, as it is empty until the store is initialized.
Task<> IAPManager::OnPromotionalPurchase(StoreProduct product) {
    Log::Info("Attempted promotional purchase: " + product.definition.id);
    Log::Info("Continuing promotional purchases in 5 seconds");
    co_await Delay(5);
    Log::Info("Continuing promotional purchases now");
    if (extensions.apple)
        extensions.apple->ContinuePromotionalPurchases();
}

void IAPManager::AddListener(IPurchaseListener* listener) {
    // Registrations whose listener has been destroyed are dropped here, so the list does not keep
    // growing with dead entries.
    std::erase_if(listeners, [](const Registration& each) { return !each.owner.IsAlive(); });
    listeners.push_back({listener, &listener->registrations});
}

void IAPManager::RemoveListener(IPurchaseListener* listener) {
    // Takes out one registration, so a listener that was added twice is still told once.
    const auto found = std::ranges::find(listeners, listener, &Registration::listener);
    if (found != listeners.end())
        listeners.erase(found);
}

// Loops over a copy, so listeners may add or remove registrations while being told. One removed
// meanwhile is still told if it is alive; one destroyed by an earlier listener is skipped, as
// IsAlive() is asked just before each call.
void IAPManager::Tell(const std::function<void(IPurchaseListener&)>& message) const {
    // A listener that throws must not leave a granted purchase open, to be granted again.
    for (const Registration& each : std::vector(listeners)) {
        if (each.owner.IsAlive())
            Guarded([&] { message(*each.listener); });
    }
}

} // namespace zemko
