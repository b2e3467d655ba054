/*
 * Shows the subscription plans and turns a click on a card or button into a purchase or a change
 * of plan. The open popup is held in GameManager::OpenSubscription, through which Show, Dismiss
 * and Ins work. Opening it or turning a page marks the page as loading, asks the backend for the
 * user's plan, and then shows the page's buttons. Cards and buttons both decide through
 * BuyOrChangePlan.
 */
#include "app/screens/premium/subscription_popup.h"

#include "app/backend/client/game_service.h"
#include "app/backend/manager/game_manager.h"
#include "framework/monetization/purchases/iap_manager.h"

namespace vela {

SubscriptionPopup* SubscriptionPopup::Ins() {
    return qobject_cast<SubscriptionPopup*>(GameManager::Ins().OpenSubscription);
}

void SubscriptionPopup::Show() {
    GameManager::Ins().ShowSubscription();
}

void SubscriptionPopup::Dismiss() {
    if (SubscriptionPopup* open = Ins())
        open->Hide();
}

void SubscriptionPopup::OnCreate() {
    BasePopup::OnCreate();
    // Holds from the start, so that a second Show() in the same frame finds it.
    GameManager::Ins().OpenSubscription = this;
    if (uiPages)
        pageReady = QList<bool>(uiPages->TabItems().size(), false);
    if (uiPages && kFirstPage < uiPages->TabItems().size())
        uiPages->FocusTab(kFirstPage);
    // Added after the first page is focused, so a notice sent during that focus does not reach
    // PageChanged; the two calls below do its work for the first page.
    if (uiPages)
        uiPages->onPageChanged.Add(this, [this](UITabItem*) { PageChanged(); });
    SetPageReady(kFirstPage, false);
    CheckUserInfo();
}

void SubscriptionPopup::OnShow() {
    BasePopup::OnShow();
    GameManager::Ins().SetCurrAdsVisible(false);
    GameManager::Ins().OpenSubscription = this;
}

void SubscriptionPopup::OnHide() {
    BasePopup::OnHide();
    // The session's, not this popup's: the ad comes back when the popup is gone.
    Clock::Ins().After(0.5, TimeBase::Real, [] { GameManager::Ins().SetCurrAdsVisible(true); });
    // Clears the entry only while it is still this popup's, so that another popup's entry
    // survives.
    if (GameManager::Ins().OpenSubscription == this)
        GameManager::Ins().OpenSubscription = nullptr;
}

void SubscriptionPopup::PageChanged() {
    if (!uiPages)
        return;
    SetPageReady(uiPages->CurrTabIndex(), false);
    CheckUserInfo();
}

void SubscriptionPopup::SetPageReady(int page, bool ready) {
    // A page outside the list is ignored, as each one is while the list is empty, and an unchanged
    // value sends no signal.
    if (page < 0 || page >= pageReady.size() || pageReady[page] == ready)
        return;
    pageReady[page] = ready;
    emit changed();
}

Task<> SubscriptionPopup::CheckUserInfo() {
    const auto info = co_await GameService::GetUserInfoInternal();
    if (!info || !info->data)
        co_return;
    currentPlan =
        info->data->IsSubscription() ? static_cast<int>(info->data->SubscriptionPlan()) : -1;
    emit changed();
    // The index is read after the wait, so this is the page open now, which may differ from the
    // one open when the request began.
    SetPageReady(uiPages ? uiPages->CurrTabIndex() : kFirstPage, true);
}

// The number of held plans decides: with only the weekly one held, choosing the monthly one calls
// UpdateSubscription(monthly, weekly). A subscription missing from `plans` counts as not held.
void BuyOrChangePlan(const QStringList& plans, const QString& product,
                     const std::function<void()>& buy) {
    IAPManager& manager = IAPManager::Ins();
    QStringList held;
    for (const QString& plan : plans) {
        if (manager.IsSubscribed(plan))
            held << plan;
    }
    if (held.isEmpty())
        buy();
    else if (held.size() == 1)
        manager.UpdateSubscription(product, held.front());
    else
        Log::Warning("More than one plan is held; nothing is bought");
}

QString UIIAPPackageSubInfo::GetProductId(int id) const {
    const IAPPackage* detail = IAPPackageAsset::Ins().Find(id);
    return detail ? detail->productId : QString();
}

void UIIAPPackageSubInfo::UpdateUI() {
    UIIAPPackage::UpdateUI();
    if (const auto product = IAPManager::Ins().GetProduct(package->AvailableProductId())) {
        listPrice = product->metadata.localizedPriceString;
        emit changed();
    }
}

void UIIAPPackageSubInfo::OnPurchaseClicked() {
    // The promotion's product while one runs, which is the price that the card shows.
    const QString product = package->AvailableProductId();
    BuyOrChangePlan({ProductIdWeekly, ProductIdMonthly, ProductIdYear, ProductIdBasicWeek}, product,
                    [this] { IAPManager::Ins().DoPurchase(package); });
    // Runs after each click, even when two held plans kept anything from starting, so it is no
    // sign of a completed purchase.
    onPerformPurchase(*this);
}

void UIIAPPackageSubscriptionButton::OnPurchaseClicked() {
    BuyOrChangePlan({ProductIdWeekly, ProductIdMonthly, ProductIdYear}, ProductId(),
                    [this] { IAPManager::Ins().DoPurchase(InStorePackage()); });
    onPerformPurchase(*this);
}

} // namespace vela
