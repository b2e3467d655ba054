#pragma once

#include "framework/monetization/ads/networks/ads_network.h"

namespace zemko {

/// Banners, interstitials and rewarded ads through the MaxSdk port.
class AppLovinAds : public AdsNetwork {
public:
    using AdsNetwork::AdsNetwork;

    void Init() override;
    QString ToString() const override { return "applovin"; }

protected:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType format,
                                                     const DisplayConfig& config) override;

private:
    void OnSdkInitialized();
};

} // namespace zemko
