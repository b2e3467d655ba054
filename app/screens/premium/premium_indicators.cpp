/*
 * Keeps the parts of the screens that depend on credit, subscription and ads in step with the
 * user's state. The credit displays subscribe to their sources while active and rebuild their text
 * on each change. The other switches read the subscription flag when they are enabled, or, for the
 * banner's room, at creation and at each banner event. They don't listen to the flag itself, so a
 * change shows only at their next trigger.
 */
#include "app/screens/premium/premium_indicators.h"

#include "app/backend/manager/game_broker.h"
#include "app/backend/manager/remote_config_manager.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/profile/user_property.h"
#include "app/screens/premium/earn_reward_popup.h"
#include "app/screens/premium/subscription_popup.h"
#include "app/screens/sign_in/login_popups.h"
#include "framework/cloud/auth/authenticate.h"
#include "framework/core/util/number_ext.h"
#include "framework/monetization/ads/ads.h"
#include "framework/ui/tutorial/tutorial_manager.h"
#include "platform/engine/scene/property.h"

namespace vela {
namespace {

bool IsSubscriber() {
    return UserProperty::IsSubcription().AsInt() == 1;
}

} // namespace

void UIPremiumButton::OnEnable() {
    const auto update = [this](GameManager&) { UpDateText(); };
    GameBroker::Subscribe("PurchaseCompleted", WhileActive(), update, true);
    GameBroker::Subscribe("GetCreditComplete", WhileActive(), update, true);
    // The balance and the cap also change by other ways than those two events.
    TokenCredit::Currency()->Subscribe(WhileActive(), [this](BaseUserData&) { UpDateText(); });
    GameManager::Ins().maxCreditChanged.Add(WhileActive(), [this] { UpDateText(); });
}

void UIPremiumButton::UpDateText() {
    using NumberExt::ToShortString;
    creditText = "You have " + ToShortString(TokenCredit::Value(), 8) + "/" +
                 ToShortString(GameManager::Ins().MaxCredit, 8) + " credit left";
    emit changed();
    // Runs with every text update, which is how a "PurchaseCompleted" event also hides the
    // get-premium parts.
    CheckVip();
}

void UIPremiumButton::CheckVip() {
    // Tests for 0 and not through IsSubscriber(), so the parts show for exactly that value.
    SetProperty(this, getPremiumVisible, UserProperty::IsSubcription().AsInt() == 0,
                &UIPremiumButton::changed);
}

void UIPremiumButton::ChangePos(int newPosY) {
    // The offset replaces the last one and does not add up: with `anchoPos` at (10, 20), passing
    // 30 gives (10, 50) however often it is called.
    SetProperty(this, offsetY, newPosY, &UIPremiumButton::changed);
}

void UIPremiumButton::OnclickSub() {
    Guarded(SubscriptionPopup::Show);
}

void UIPremiumButton::OnclickFreeCredit() {
    Guarded([] { EarnRewardPopup::Show(); });
}

void UITokenCredits::OnEnable() {
    TokenCredit::Currency()->Subscribe(WhileActive(), [this](BaseUserData&) { UpdateCredit(); });
}

void UITokenCredits::UpdateCredit() {
    SetProperty(this, creditLabel,
                prefix + NumberExt::ToShortString(TokenCredit::Value(), digit) + suffix,
                &UITokenCredits::changed);
}

void UIButtonBuyCredits::OnButtonClicked() {
    Guarded(SubscriptionPopup::Show);
}

void UIButtonBuyCredits::ShowSubscription() {
    Guarded([] {
        const auto user = Authenticate::Auth().CurrentUser();
        // While an account is being linked, even a guest goes straight to the offer and not to the
        // login.
        if (!Authenticate::Linking() && user && user->isAnonymous)
            LoginPopup::Show();
        else
            SubscriptionPopup::Show();
    });
}

void UIChangeTextSubscription::Init() {
    IsSub = IsSubscriber();
    emit changed();
}

void UISubscriptionChangeSize::ChangeSize() {
    SetProperty(this, bottomOffset, IsSubscriber() ? SizeSubscrip : SizeUnsubscrip,
                &UISubscriptionChangeSize::changed);
}

void UISubscriptionEnableObj::Init() {
    isSub = IsSubscriber();
    if (obj)
        obj->setVisible(!isSub);
}

void ModSizeScreenForAds::OnCreate() {
    // Registered before the first check, so no later banner change is missed.
    Ads::Ins().onBannerVisibilityChanged.Add(this, &ModSizeScreenForAds::ChangeViewRect);
    CheckSubscription();
}

void ModSizeScreenForAds::CheckSubscription() {
    if (IsSubscriber())
        NoAdsView();
    else
        AdsView();
}

void ModSizeScreenForAds::NoAdsView() {
    SetProperty(this, viewBottom, qreal(0), &ModSizeScreenForAds::changed);
    if (adsRect)
        adsRect->setVisible(false);
}

void ModSizeScreenForAds::AdsView() {
    // Set even without an `adsRect`, so the content keeps its distance (56 by default) either way.
    SetProperty(this, viewBottom, bannerHeight, &ModSizeScreenForAds::changed);
    if (adsRect) {
        adsRect->setHeight(bannerHeight);
        adsRect->setVisible(true);
    }
}

void ModSizeScreenForAds::ChangeViewRect(bool) {
    // The banner's new state is ignored on purpose of the rule that only the subscription decides:
    // a banner that is hidden for a non-subscriber still keeps its room.
    CheckSubscription();
}

void AdsNativeHandler::ShowNativeAds() {
    using enum RemoteConfigManager::styleBool;
    if (!RemoteConfigManager::IsRemoteStyleBool(
            IsNativeBig ? ENABLE_BIG_NATIVE_ADS : ENABLE_SMALL_NATIVE_ADS, false)) {
        // Inside this class `Ads` is the item set from QML, not the Ads class used above. This
        // early exit leaves `ObjCanHide` and `IsSub` as they were.
        if (Ads)
            Ads->setVisible(false);
        return;
    }
    // True during a tutorial as well, so here it means "show no ad" and not just "is a
    // subscriber".
    IsSub = IsSubscriber() || TutorialManager::Ins().IsTutorialPlaying();
    if (Ads)
        Ads->setVisible(!IsSub);
    if (Ads && !IsSub && uINativeAds) {
        // The container shows at once, but the ad in it only after `delay`.
        uINativeAds->setVisible(false);
        Clock::Ins().After(WhileActive(), delay, TimeBase::Real, [this] {
            // ShowNativeAds() may have run again during the wait and found a subscriber or a
            // tutorial, so the flag is checked once more.
            if (IsSub)
                return;
            uINativeAds->setVisible(true);
            if (IsSetCurrADS)
                GameManager::Ins().CurrAds = uINativeAds;
        });
    }
    if (ObjCanHide)
        ObjCanHide->setVisible(IsSub);
}

} // namespace vela
