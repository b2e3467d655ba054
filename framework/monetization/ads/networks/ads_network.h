#pragma once

#include "framework/monetization/ads/networks/ads_displayer.h"

namespace zemko {

/// Starts one network's SDK, and owns its displayers.
class AdsNetwork : public Trackable {
public:
    explicit AdsNetwork(AdsNetworkConfig config) : Config(std::move(config)) {}
    Q_DISABLE_COPY_MOVE(AdsNetwork)
    virtual ~AdsNetwork() = default;

    virtual void Init() {}
    /// Its name in analytics.
    virtual QString ToString() const { return EnumName(Id()); }
    AdsNetworkID Id() const { return Config.id; }

    /// The one displayer of that format, bound to the settings of the first request. Throws when
    /// the network does not serve the format.
    AdsDisplayer& RegisterDisplayer(AdsType format, const DisplayConfig& config);

    const AdsNetworkConfig Config;

protected:
    virtual std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType format,
                                                             const DisplayConfig& config) = 0;
    [[noreturn]] static void ThrowNotServed(const QString& buildSymbol, AdsType format);

    /// Holds back the displayers' Init() until OnSdkReady().
    void WaitForSdk() { pendingInit = true; }
    void OnSdkReady();

private:
    std::vector<std::unique_ptr<AdsDisplayer>> displayers;
    bool pendingInit = false;
};

/// Settings may name these two, but they serve no format.
class FBInstantAds : public AdsNetwork {
public:
    using AdsNetwork::AdsNetwork;

protected:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType format,
                                                     const DisplayConfig&) override {
        ThrowNotServed("USE_FB_INSTANT_ADS", format);
    }
};

class EngineAds : public AdsNetwork {
public:
    using AdsNetwork::AdsNetwork;

protected:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType format,
                                                     const DisplayConfig&) override {
        ThrowNotServed("USE_ENGINE_ADS", format);
    }
};

} // namespace zemko
