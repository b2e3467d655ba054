#pragma once

#include "framework/monetization/ads/formats/ads_controller.h"

#include <set>

namespace zemko {

/// Shows at most one native ad of each size, through the best displayer.
class NativeAdsController : public AdsController {
public:
    NativeAdsController() : AdsController(AdsType::NATIVE) {}

    using AdsController::HideAds;
    using AdsController::ShowAds;

    void AddDisplayer(AdsDisplayer& displayer) override;
    /// A size that is showing keeps its rectangle: hide it first to move it.
    void ShowAds(const NativeAdsData& data);
    void HideAds(const NativeAdsData& data);
    bool IsAdReady(NativeAdsType size) const {
        return Displayer() && Displayer()->IsAdsReady(size);
    }

private:
    NativeAdsDisplayer* Displayer() const;

    std::set<NativeAdsType> showings;
};

} // namespace zemko
