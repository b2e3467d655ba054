#pragma once

#include "framework/monetization/ads/networks/ads_network.h"

namespace zemko {

/// Banners, interstitials and rewarded ads through the IronSourceSdk port.
class IronSourceAds : public AdsNetwork {
public:
    using AdsNetwork::AdsNetwork;

    void Init() override;
    QString ToString() const override { return "ironsrc"; }

protected:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType format,
                                                     const DisplayConfig& config) override;
};

} // namespace zemko
