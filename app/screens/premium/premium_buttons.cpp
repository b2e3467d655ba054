/*
 * Reacts to purchase results and to taps on the subscription buttons. UIShopManager maps four
 * GameBroker events to static handlers, which update the local user data where needed and end in a
 * one-button dialog. The buttons below it work on their own: they show a notice, open the login
 * popup or run a callback that their owner has set.
 */
#include "app/screens/premium/premium_buttons.h"

#include "app/backend/client/game_service.h"
#include "app/backend/manager/game_broker.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/profile/user_property.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/screens/premium/subscription_popup.h"
#include "app/screens/sign_in/login_popups.h"
#include "framework/cloud/auth/authenticate.h"
#include "framework/monetization/ads/ads.h"
#include "platform/engine/scene/property.h"

namespace vela {
namespace {

void Tell(const QString& title, const QString& message) {
    ConfirmDialog::ShowOneButtonNoQueue(title, message, {}, "Yes");
}

} // namespace

void UIShopManager::OnEnable() {
    // The handlers are static and need no instance; `this` serves only to tie each subscription to
    // the time this component is active.
    const auto on = [this](const QString& scope, void (*handler)()) {
        GameBroker::Subscribe(
            scope, WhileActive(), [handler](GameManager&) { handler(); }, false);
    };
    on("PurchaseCompleted", &UIShopManager::PurchaseCompleted);
    on("PurchaseFailed", &UIShopManager::PurchaseFailed);
    on("OnRestorePurchaseSuccess", &UIShopManager::RestoreSuccess);
    on("OnRestorePurchaseFailed", &UIShopManager::RestoreFailed);
}

void UIShopManager::PurchaseCompleted() {
    Log::Info("The purchase is complete: the user is a subscriber");
    // Set before the banner is hidden: ModSizeScreenForAds reads this flag again when the banner's
    // visibility changes, and with the old value it would keep the banner's room.
    UserProperty::SetIsSubcription(1);
    // Not awaited, so the dialog appears at once and the balance follows when the backend answers.
    RefreshCredit();
    Ads::HideBanner();
    SubscriptionPopup::Dismiss();
    Tell("Buy Vip Success", "Vip member actived.");
}

Task<> UIShopManager::RefreshCredit() {
    // A new plan fills the balance up at the backend.
    const Owner user = &UserData::Ins();
    const auto answer = co_await GameService::GetUserCredit();
    // The user data may go away while the request is pending, so the answer is applied only if the
    // data it was asked for is still alive. A failed or empty answer keeps the old balance.
    if (user.IsAlive() && answer && answer->data)
        TokenCredit::SetValue(*answer->data);
}

void UIShopManager::PurchaseFailed() {
    // Unlike the two success handlers, this leaves the subscription popup as it is.
    Log::Info("The purchase failed");
    Tell("Buy Vip Fail", "Failure to buy vip");
}

void UIShopManager::RestoreSuccess() {
    SubscriptionPopup::Dismiss();
    Tell("Restore Success", "Vip member actived.");
}

void UIShopManager::RestoreFailed() {
    Tell("Restore Error", "Failure to restore vip.");
}

void UIButtonCancelSubscription::OnClick() {
    Guarded([] { MiniNotificationPopup::Show(3, qtTrId("TXT_PREMIUM_CANCEL_NOTICE")); });
}

void UIButtonRestorePurchase::OnClick() {
    Guarded([] {
        const auto user = Authenticate::Auth().CurrentUser();
        // With no user at all the notice is shown too; only a known anonymous user is sent to the
        // login.
        if (user && user->isAnonymous)
            LoginPopup::Show();
        else
            MiniNotificationPopup::Show(3, qtTrId("TXT_PREMIUM_RESTORE_NOTICE"));
    });
}

void ButtonRestorePurchase::OnFirstFrame() {
    Log::Info("The restore button is not offered, and goes");
    Destroy(this);
}

void UIButtonBuySubscription::SetData(const QString& plan) {
    // Maps each plan to a member, not to a text, so the one shared table serves every button and
    // reads that button's own titles at the time of the call. The monthly plan gives "Purchase
    // Monthly" unless MonthlyTitle was changed before.
    static const QMap<QString, QString UIButtonBuySubscription::*> titles{
        {PlanProduct::kWeekly, &UIButtonBuySubscription::WeeklyTitle},
        {PlanProduct::kMonthly, &UIButtonBuySubscription::MonthlyTitle},
        {PlanProduct::kYearly, &UIButtonBuySubscription::YearlyTitle}};
    if (titles.contains(plan))
        SetProperty(this, label, this->*titles[plan], &UIButtonBuySubscription::labelChanged);
}

void UIButtonBuySubscription::OnClick() {
    // Calling an empty std::function throws, so a button without a callback ignores the tap.
    if (onBuy)
        Guarded(onBuy);
}

void UISubscriptionDescribe::OnCreate() {
    subscriptionText =
        "To cancel or manage your subscriptions, go to Setting and click on Manage "
        "Subscriptions. Your benefits will continue through the end of your subscription period. "
        "Payments will be charged to your Google Play account.";
    emit subscriptionTextChanged();
}

} // namespace vela
