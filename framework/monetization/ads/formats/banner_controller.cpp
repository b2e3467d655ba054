/*
 * Chooses which banner is on screen and swaps it when a better one loads. ShowAds() starts with
 * what has loaded, OnAdsLoaded() reacts to later arrivals, and both change banners through
 * SwitchTo(). IsShowing records that a banner is wanted and `current` which one is up, so
 * IsShowing with no `current` means waiting for a load.
 */
#include "framework/monetization/ads/formats/banner_controller.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/networks/ads_network.h"

namespace zemko {

void BannerController::Init() {
    onAdsShow.Add(this, [](AdsDisplayer&) { Ads::Ins().onBannerVisibilityChanged(true); });
    onAdsHide.Add(this, [](AdsDisplayer&) { Ads::Ins().onBannerVisibilityChanged(false); });
}

void BannerController::ShowAds() {
    IsShowing = true;
    // This network loads a banner only when it is asked to.
    for (AdsDisplayer* displayer : displayers) {
        if (displayer->AdsNetwork.Id() == AdsNetworkID::IRONSRC)
            displayer->Load();
    }
    // With none available this leaves `current` empty but IsShowing set, so the next banner to
    // load is shown by OnAdsLoaded().
    SwitchTo(AvailableDisplayer());
    if (!current)
        TrackingManager::OnBannerNoFill();
}

void BannerController::HideAds() {
    IsShowing = false;
    // `current` is emptied before the event goes out, so a listener that asks for DisplaySize()
    // gets 0 by 0. A second HideAds() finds nothing and raises no event.
    if (AdsDisplayer* shown = std::exchange(current, nullptr)) {
        shown->Hide();
        onAdsHide(*shown);
    }
}

void BannerController::OnAdsLoaded(AdsDisplayer& displayer) {
    AdsController::OnAdsLoaded(displayer);
    TrackingManager::OnBannerLoad(displayer.NetworkName(), displayer.Placement());
    if (!IsShowing)
        displayer.Hide();
    else if (!current || displayer.Config.order < current->Config.order)
        SwitchTo(&displayer);
}

void BannerController::OnAdsLoadFailed(AdsDisplayer& displayer, int, const QString&) {
    TrackingManager::OnBannerLoadFailed(displayer.NetworkName(), displayer.Placement());
}

void BannerController::SwitchTo(AdsDisplayer* next) {
    // In a swap the old banner goes without onAdsHide, so listeners hear only a further onAdsShow
    // and not a moment without a banner. If `next` is already current it is not hidden first.
    if (current && current != next)
        current->Hide();
    current = next;
    if (!next)
        return;
    next->Show();
    TrackingManager::OnBannerShow(next->NetworkName(), next->Placement());
    onAdsShow(*next);
}

} // namespace zemko
