/*
 * Keeps one displayer per format, and runs its Init() on registration or, while the SDK is still
 * starting, once that is ready.
 */
#include "framework/monetization/ads/networks/ads_network.h"

namespace zemko {

AdsDisplayer& AdsNetwork::RegisterDisplayer(AdsType format, const DisplayConfig& config) {
    if (const auto found = std::ranges::find(displayers, format, &AdsDisplayer::Type);
        found != displayers.end())
        return **found;
    AdsDisplayer& displayer = *displayers.emplace_back(CreateAdsDisplayer(format, config));
    if (!pendingInit)
        displayer.Init();
    return displayer;
}

void AdsNetwork::ThrowNotServed(const QString& buildSymbol, AdsType format) {
    throw Error(buildSymbol + " not defined. Can not find creators of " + EnumName(format));
}

void AdsNetwork::OnSdkReady() {
    // Clears the flag as it reads it, so a repeated report cannot initialise the displayers twice.
    if (!std::exchange(pendingInit, false))
        return;
    for (const auto& displayer : displayers)
        displayer->Init();
}

} // namespace zemko
