/*
 * Fills a shop card from its package and keeps it current. SetData binds the package and, when the
 * store is ready, subscribes under the package's detail id. A notice then reaches OnNotify, which
 * decides whether the card is visible and, if it is, refreshes the promotion watch and the display
 * fields. UpdateUI works those fields out together and emits changed last, so that QML bindings
 * read one consistent state.
 */
#include "framework/monetization/purchases/views/ui_iap_package.h"

#include "framework/core/util/string_ext.h"
#include "framework/monetization/offers/user_store.h"
#include "framework/monetization/purchases/iap_manager.h"
#include "framework/monetization/purchases/iap_package_process.h"

namespace zemko {

void UIIAPPackage::SetData(const InStorePackagePtr& newPackage) {
    // Leaves the old package's id before the new one is bound, or the card could go on hearing
    // about a package it no longer shows.
    Unsubscribe();
    package = newPackage;
    UpdatePromotion();
    if (RequireStore())
        Subscribe();
}

void UIIAPPackage::OnEnable() {
    if (RequireStore() && !IsFixed())
        Subscribe();
}

void UIIAPPackage::OnDisable() {
    // A fixed card that has hidden itself must hear when it can come back.
    if (!IsFixed())
        Unsubscribe();
}

void UIIAPPackage::Subscribe() {
    if (package)
        UserStore::Ins().Subscribe(this, {QString::number(package->DetailId())});
}

void UIIAPPackage::Unsubscribe() {
    if (UserStore* store = UserStore::Existing())
        store->Unsubscribe(this);
}

void UIIAPPackage::OnNotify(IObservable&, const QStringList&) {
    // Each reason to hide counts only while its own flag is set. A hidden card returns early and
    // keeps its last texts and prices until a later notice shows it again.
    const bool hidden =
        (hideWhenUnavailable && !package->Available()) || (hideWhenOutStock && package->OutStock());
    setVisible(!hidden);
    if (hidden)
        return;
    // Activating the package may have started its promotion.
    UpdatePromotion();
    UpdateUI();
}

void UIIAPPackage::UpdatePromotion() {
    const bool running = package && package->InPromotion();
    // The ticker is made once and then reused. Later calls only show or hide it, so a second
    // promotion does not add a second handler.
    if (running && !promotionTicks) {
        promotionTicks = Create<TickInterval>(this);
        promotionTicks->onTick.Add(this, &UIIAPPackage::OnPromotionTick);
    }
    if (promotionTicks)
        promotionTicks->setVisible(running);
}

void UIIAPPackage::OnPromotionTick() {
    if (package->InPromotion())
        return;
    promotionTicks->setVisible(false);
    UpdateUI();
}

void UIIAPPackage::UpdateUI() {
    const IAPPackage& detail = *package->Detail();
    // Being free outranks the rest: a free package is not shown as promoted or doubled even if it
    // reports so. ShowPrices and ShowPromotion read these fields, so they must be set first.
    free = detail.free;
    freeNotify = free && package->Available();
    inPromotion = !free && package->InPromotion();
    x2 = !free && package->DoublesRewards();
    outStock = package->OutStock();
    quantity = package->Quantity();

    icon = detail.icon.Url();
    SetTexts(inPromotion ? detail.promotionTitle : detail.displayName,
             inPromotion ? detail.promotionDescription : detail.description);
    if (rewards)
        rewards->SetData(package->RewardDetail());
    decorText = free ? QString() : StringExt::ToLocalized(detail.decorContent);
    decorBackground = detail.decorBackground.Url();
    // A saleOff of 30 gives "30%", while 0 or a free package gives an empty text.
    saleOffText = !free && detail.saleOff > 0 ? QString::number(detail.saleOff) + '%' : QString();
    ShowPrices();
    ShowPromotion();
    emit changed();
}

void UIIAPPackage::ShowPrices() {
    const auto priceOf = [](const QString& productId) {
        const auto product = IAPManager::Ins().GetProduct(productId);
        return product ? product->metadata.localizedPriceString : QString();
    };
    // A paid card can be pressed only if the store returns the product that is on sale now.
    interactable = free || IAPManager::Ins().GetProduct(package->AvailableProductId());
    priceText = free ? QString() : priceOf(package->AvailableProductId());
    oldPriceText = inPromotion ? priceOf(package->OriginProductId()) : QString();
}

void UIIAPPackage::ShowPromotion() {
    const IAPPackage& detail = *package->Detail();
    promotionIcon = inPromotion ? detail.promotionIcon.Url() : QUrl();
    promotionDescriptionText =
        inPromotion ? StringExt::ToLocalized(detail.promotionDescription) : QString();
    if (inPromotion && promotionTime)
        promotionTime->StartWithDuration(static_cast<float>(package->PromotionLastSeconds()));
}

QString UIIAPPackage::QuantityText() const {
    const QString count = QString::number(quantity);
    if (quantityTerm.isEmpty())
        return count;
    // With the default parameter name and a quantity of 3, "{count} left" becomes "3 left".
    return StringExt::ToLocalized(quantityTerm).replace('{' + quantityParamName + '}', count);
}

void UIIAPPackage::OnPurchaseClicked() {
    if (package->Detail()->free)
        IAPPackageProcess::ConsumePackage(package, ProductType::Consumable);
    else
        IAPManager::Ins().DoPurchase(package);
    // Fires on both paths without looking at a result, so listeners must not take it as proof of
    // payment.
    onPerformPurchase(*this);
}

} // namespace zemko
