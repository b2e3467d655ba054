#pragma once

#include "framework/monetization/ads/networks/ads_network.h"

namespace zemko {

/// Native, rewarded-interstitial and app-open ads through NativeAdmob.
class AdmobAds : public AdsNetwork {
public:
    using AdsNetwork::AdsNetwork;

    void Init() override;
    QString ToString() const override { return "admob"; }

protected:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType format,
                                                     const DisplayConfig& config) override;
};

/// The bridge loads these and shows them by itself, when the app comes back to the foreground.
class AppOpenAd : public AdsDisplayer {
public:
    static constexpr int delayForSeconds = 90;

    using AdsDisplayer::AdsDisplayer;

    /// Restarts the bridge's wait for the next ad.
    static void UpdateNextShowTime();
    static void SetDisplayable(bool displayable);

    void Init() override;
    void Show() override {}
    void Hide() override {}
};

} // namespace zemko
