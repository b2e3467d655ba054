#pragma once

#include "framework/monetization/ads/formats/ads_controller.h"
#include "framework/monetization/ads/networks/ads_network.h"

namespace zemko::AdsFactory {

/// The settings name a network or a format that has no class.
struct NoCreator : Error {
    explicit NoCreator(const QString& name) : Error("Can not find creator of " + name) {}
};

std::unique_ptr<AdsNetwork> CreateAdsNetwork(const AdsNetworkConfig& config);
/// Also runs its Init().
std::unique_ptr<AdsController> CreateAdsController(AdsType format);

} // namespace zemko::AdsFactory
