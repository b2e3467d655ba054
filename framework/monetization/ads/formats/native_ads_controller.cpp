/*
 * Shows and hides native ads by size, through the first displayer in order. `showings` holds the
 * sizes on screen, which makes a repeated show or a hide without a show do nothing. Show() and
 * Hide() take no arguments, so adsData has to be filled in before each call.
 */
#include "framework/monetization/ads/formats/native_ads_controller.h"

namespace zemko {

void NativeAdsController::AddDisplayer(AdsDisplayer& displayer) {
    // This check is what makes the static_cast in Displayer() valid.
    if (dynamic_cast<NativeAdsDisplayer*>(&displayer))
        AdsController::AddDisplayer(displayer);
    else
        Log::Error("NativeAdsController only accept NativeAdsDisplayer");
}

void NativeAdsController::ShowAds(const NativeAdsData& data) {
    NativeAdsDisplayer* displayer = Displayer();
    // The displayer is tested first, so that a request without one does not mark the size as
    // showing and block later requests.
    if (!displayer || !showings.insert(data.type).second)
        return;
    displayer->adsData = data;
    displayer->Show();
    onAdsShow(*displayer);
}

void NativeAdsController::HideAds(const NativeAdsData& data) {
    // A size gets into the set only when a displayer was present, so the pointer is not tested
    // again below.
    if (showings.erase(data.type) == 0)
        return;
    Displayer()->adsData = data;
    Displayer()->Hide();
    onAdsHide(*Displayer());
}

NativeAdsDisplayer* NativeAdsController::Displayer() const {
    // Takes the front one whether or not it has an ad, unlike AvailableDisplayer().
    return displayers.empty() ? nullptr : static_cast<NativeAdsDisplayer*>(displayers.front());
}

} // namespace zemko
