#pragma once

#include "platform/engine/runtime.h"

namespace zemko {

/// One paid showing of an ad.
struct AdImpression {
    /// The network that served it.
    QString source;
    QString adUnit;
    QString format;
    /// US dollars.
    std::optional<double> revenue;
};

/// What a mediation SDK reports of one format: on the main thread, and never inside a call. A
/// reward comes before `hidden`.
struct AdCallbacks {
    Event<> loaded;
    /// A code and a message.
    Event<int, const QString&> loadFailed;
    Event<> displayed;
    Event<> displayFailed;
    Event<> clicked;
    Event<> rewarded;
    Event<> hidden;
    Event<const AdImpression&> revenuePaid;
};

/// What the two mediation SDKs have in common.
struct MediationCallbacks {
    AdCallbacks banner;
    AdCallbacks interstitial;
    AdCallbacks rewarded;
};

class MaxSdk : public Port<MaxSdk>, public MediationCallbacks {
public:
    virtual void Initialize(const QString& sdkKey) = 0;
    Event<> initialized;
    virtual void ShowMediationDebugger() = 0;

    /// At the bottom centre. The SDK loads and refreshes it.
    virtual void CreateBanner(const QString& adUnit, bool adaptive, Qt::GlobalColor background) = 0;
    virtual void ShowBanner(const QString& adUnit) = 0;
    virtual void HideBanner(const QString& adUnit) = 0;
    /// For the screen's full width, in the units of layouts.
    virtual float AdaptiveBannerHeight() const = 0;

    virtual void LoadInterstitial(const QString& adUnit) = 0;
    virtual bool IsInterstitialReady(const QString& adUnit) const = 0;
    virtual void ShowInterstitial(const QString& adUnit) = 0;

    virtual void LoadRewardedAd(const QString& adUnit) = 0;
    virtual bool IsRewardedAdReady(const QString& adUnit) const = 0;
    virtual void ShowRewardedAd(const QString& adUnit) = 0;
};

class IronSourceSdk : public Port<IronSourceSdk>, public MediationCallbacks {
public:
    enum class AdUnit { RewardedVideo, Interstitial, Banner };

    /// In the units of layouts.
    static constexpr float kBannerHeight = 50;

    virtual void SetMetaData(const QString& key, const QString& value) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void Init(const QString& appKey, const std::vector<AdUnit>& adUnits) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetAdaptersDebug(bool debug) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    /// Of the smart size, at the bottom.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    /// The SDK keeps one loaded. `placement` may be empty.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const QString& placement) = 0;
};

} // namespace zemko
