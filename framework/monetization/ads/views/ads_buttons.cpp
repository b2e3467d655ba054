#include "framework/monetization/ads/views/ads_buttons.h"

#include "framework/monetization/ads/ads.h"

namespace zemko {

void AdsButton::OnEnable() {
    Ads::Subscribe(
        format, WhileActive(), [this](Ads&) { UpdateAvailabilityAds(); }, true);
}

void AdsButton::OnButtonClicked() {
    interactable = false;
    emit availabilityChanged();
    Guarded([this] { ShowAds(); });
}

void AdsButton::UpdateAvailabilityAds() {
    interactable = available = Ads::IsAvailable(format);
    emit availabilityChanged();
}

void AdsButton::CompleteAtOnce() {
    UpdateAvailabilityAds();
    emit showAdsCompleted(true);
}

void UIInterstitialButton::ShowAds() {
    Ads::ShowInterstitial();
    CompleteAtOnce();
}

void UIRewardInterstitialButton::ShowAds() {
    Ads::ShowRewardInter();
    CompleteAtOnce();
}

void UIRewardAdsButton::OnCreate() {
    // It also listens while hidden, or a gate that opens again could not bring it back.
    const auto update = [this](Ads&) { UpdateAvailabilityAds(); };
    Ads::Subscribe(this, update, false);
    Ads::Subscribe(AdsType::REWARDED, this, update, false);
}

void UIRewardAdsButton::ShowAds() {
    Ads::ShowRewardAds(action,
                       {this, [this](bool completed) { UpdateShowAdsCompleted(completed); }});
}

void UIRewardAdsButton::UpdateAvailabilityAds() {
    AdsButton::UpdateAvailabilityAds();
    const bool open = Ads::IsDisplayable() && Ads::IsDisplayable(AdsType::REWARDED);
    if (std::exchange(gatedOff, !open) == open)
        setVisible(open);
}

void UIRewardAdsButton::UpdateShowAdsCompleted(bool completed) {
    UpdateAvailabilityAds();
    emit showAdsCompleted(completed);
    if (completed)
        emit adsRewarded();
    else
        emit adsCanceled();
}

} // namespace zemko
