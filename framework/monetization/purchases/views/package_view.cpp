/*
 * Binds a package to a buy button and fills in its texts and prices from the store's catalogue.
 * Data may arrive before the store is ready: SetData() then only keeps the package, and the view
 * redraws when onInitialized() fires. A tap goes through Purchase(), which first makes sure that
 * the package is still the current one.
 */
#include "framework/monetization/purchases/views/package_view.h"

#include "framework/core/util/string_ext.h"
#include "framework/monetization/offers/user_store.h"
#include "framework/monetization/purchases/iap_manager.h"
#include "platform/engine/localization.h"

namespace zemko {

void PackageView::Purchase() {
    Guarded([this] {
        // A refresh of its group, or another user's login, may have replaced the package.
        const auto current = UserStore::Ins().Find(package ? package->DetailId() : packageId);
        // Shows the replacement before buying, so that the purchase uses the package the UserStore
        // holds now and not the outdated one.
        if (current && current != package)
            SetData(current);
        if (current && !current->OutStock())
            OnPurchaseClicked();
    });
}

void PackageView::OnCreate() {
    // SetTexts() stores text that is already translated, so a change of language has to build it
    // again.
    Localization::Ins().languageChanged.Add(this, [this] {
        if (package && IAPManager::Ins().InitializationComplete())
            UpdateUI();
    });
}

void PackageView::OnFirstFrame() {
    if (const auto fixed = UserStore::Ins().Find(packageId))
        SetData(fixed);
}

bool PackageView::RequireStore() {
    IAPManager& manager = IAPManager::Ins();
    if (!manager.InitializationComplete())
        manager.onInitialized.Add(this, &PackageView::OnStoreInitialized);
    return manager.InitializationComplete();
}

void PackageView::OnStoreInitialized() {
    // Removed first, so that this wait ends with one call to OnStoreReady().
    IAPManager::Ins().onInitialized.Remove(this, &PackageView::OnStoreInitialized);
    OnStoreReady();
}

void PackageView::SetTexts(const QString& title, const QString& description) {
    titleText = StringExt::ToLocalized(title);
    descriptionText = StringExt::ToLocalized(description);
}

void UIIAPButton::SetData(const InStorePackagePtr& newPackage) {
    package = newPackage;
    if (IAPManager::Ins().InitializationComplete())
        UpdateUI();
}

void UIIAPButton::OnEnable() {
    if (RequireStore())
        UpdateUI();
}

void UIIAPButton::UpdateUI() {
    const IAPManager& manager = IAPManager::Ins();
    // The normal product decides whether the button works. Without it the old texts and prices
    // stay, and only interactable changes.
    const auto normal = package ? manager.GetProduct(package->OriginProductId()) : std::nullopt;
    interactable = normal.has_value();
    if (normal) {
        const IAPPackage& detail = *package->Detail();
        // A promotion shows only if the store knows its product too; otherwise the normal offer
        // remains.
        const auto promoted =
            package->InPromotion() ? manager.GetProduct(detail.promotionProductId) : std::nullopt;
        SetTexts(promoted ? detail.promotionTitle : detail.name,
                 promoted ? detail.promotionDescription : detail.description);
        // With a normal price of $9.99 and a promotion at $4.99, priceText is $4.99 and
        // promotionPriceText $9.99. Without a promotion they are $9.99 and empty.
        priceText = promoted.value_or(*normal).metadata.localizedPriceString;
        promotionPriceText = promoted ? normal->metadata.localizedPriceString : QString();
    }
    emit changed();
}

void UIIAPButton::OnPurchaseClicked() {
    IAPManager::Ins().DoPurchase(package);
    // Fires once DoPurchase() returns, even if it was refused, so it says nothing about the
    // outcome.
    onPerformPurchase(*this);
}

void UIIAPRestore::Restore() {
    Guarded([] { IAPManager::Ins().RestoreTransaction(); });
}

} // namespace zemko
