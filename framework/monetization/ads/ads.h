#pragma once

#include "framework/core/observer.h"
#include "framework/core/settings/ads_config.h"
#include "framework/core/singleton.h"
#include "framework/monetization/ads/ads_data.h"

namespace zemko {

class AdsController;
class AdsNetwork;

/// Hears whether an ad was watched to its end, unless its owner has gone by then.
struct AdsCompletion {
    Owner owner;
    std::function<void(bool completed)> callback;
};

/// These carry the network and the placement, and for an error also a code and a message.
using AdsEvent = Event<const QString&, const QString&>;
using AdsEventError = Event<const QString&, const QString&, int, const QString&>;

/// The one way to show, hide and ask about ads. Before Init(), and with ads switched off in the
/// settings, every request is refused and every query answers false or 0.
class Ads : public Trackable, public IObservable, public SingletonMono<Ads> {
public:
    Ads();
    ~Ads() override;

    /// Builds the networks and formats of the settings. Only the first call counts.
    static void Init();

    /// The banner appears as soon as one has loaded.
    static void ShowBanner() { ShowAds(AdsType::BANNER, {}); }
    static void HideBanner();

    /// `onDone` hears false at once when no ad starts. `action` goes to analytics.
    static void ShowInterstitial(AdsCompletion onDone = {}) {
        ShowInterstitial(kDefaultAction, std::move(onDone));
    }
    static void ShowInterstitial(const QString& action, AdsCompletion onDone);

    /// `onCompleted` is not called when no ad starts: ask IsDisplayable() and IsAvailable() first.
    static void ShowRewardAds(AdsCompletion onCompleted) {
        ShowRewardAds(kDefaultAction, std::move(onCompleted));
    }
    static void ShowRewardAds(const QString& action, AdsCompletion onCompleted);
    static void ShowRewardInter(AdsCompletion onCompleted = {}) {
        ShowRewardInter(kDefaultAction, std::move(onCompleted));
    }
    static void ShowRewardInter(const QString& action, AdsCompletion onCompleted);

    static void ShowNative(const NativeAdsData& data);
    static void HideNative(const NativeAdsData& data);
    static bool IsNativeAdsReady(NativeAdsType size);

    /// Whether an ad has loaded, whatever the gates say.
    static bool IsAvailable(AdsType format);
    static bool IsShowing(AdsType format);
    /// The height of the banner on screen, in device pixels.
    static float BannerSize();

    /// The gates: one for all ads, and one for each format.
    static bool IsDisplayable() { return Ins().adsDisplayable; }
    static bool IsDisplayable(AdsType format);
    static void SetDisplayable(bool displayable);
    static void SetDisplayable(AdsType format, bool displayable);

    /// Listens to the gate for all ads. The handler is a method or a callable that takes `Ads&`.
    static void Subscribe(auto receiver, auto handler, bool notifyInstant) {
        SubscribeTo({}, receiver, handler, notifyInstant);
    }
    /// Listens to one format's gate and loads.
    static void Subscribe(AdsType format, auto receiver, auto handler, bool notifyInstant) {
        SubscribeTo(EnumName(format), receiver, handler, notifyInstant);
    }
    static void Unsubscribe(auto* receiver, auto method) {
        Ins().observerProvider.Unsubscribe({}, receiver, method);
    }
    static void Unsubscribe(AdsType format, auto* receiver, auto method) {
        Ins().observerProvider.Unsubscribe(EnumName(format), receiver, method);
    }
    static void Notify(AdsType format) { NotifyScope(EnumName(format)); }

    /// Each gives none when there is none.
    static AdsController* GetAdsController(AdsType format);
    static AdsNetwork* GetAdsNetwork(AdsNetworkID networkId);
    static const AdsNetworkConfig* GetAdsNetworkConfig(AdsNetworkID networkId) {
        return Config().FindAdsNetwork(networkId);
    }

    // For the rest of the ads layer
    static const AdsConfig& Config();
    static float ReloadInterval() { return Config().adsReloadInterval; }
    static void UpdateShowAdsComplete(AdsType format, bool completed);
    /// Stop and restart game time and sound, from the next frame. Neither counts twice.
    static void PauseGame() { SetGamePaused(true); }
    static void ResumeGame() { SetGamePaused(false); }
    /// Waits in real time.
    static Timer CallDelay(Owner owner, float delay, std::function<void()> action);

    /// The cool-down between interstitials.
    float InterAdSkipDuration = 0;
    bool InterAdSkipEnabled = false;
    /// Whether a full-screen ad restarts the wait for the next app-open ad.
    bool AppOpenAdSkipEnabled = false;
    /// Lets the next interstitial that passes the gates ignore the cool-down.
    bool ForceShowInterstitial = false;
    bool DebugMode = false;
    /// Set it before Init().
    bool GDPRConsent = false;
    QString CustomAction = kDefaultAction;

    Event<bool> onBannerVisibilityChanged;
    Event<bool> onApplicationPause;

    AdsEvent OnRewardedAdLoaded;
    AdsEvent OnRewardedAdShowed;
    AdsEvent OnRewardedAdClicked;
    AdsEvent OnRewardedAdCompleted;
    AdsEvent OnRewardedAdCanceled;
    AdsEvent OnRewardedAdShowFailed;
    AdsEventError OnRewardedAdLoadFailed;
    AdsEvent OnInterAdLoaded;
    AdsEvent OnInterAdShowed;
    AdsEvent OnInterAdClicked;
    AdsEventError OnInterAdLoadFailed;

private:
    static constexpr auto kDefaultAction = "default";

    static void SubscribeTo(const QString& scope, auto receiver, auto handler, bool notifyInstant) {
        Ins().observerProvider.Subcribe(scope, receiver, handler);
        if (notifyInstant)
            NotifyScope(scope);
    }
    static void NotifyScope(const QString& scope);
    static bool PassesGates(AdsType format);
    static void ShowAds(AdsType format, AdsCompletion onCompleted);
    static void SetGamePaused(bool paused);

    void CreateNetworks();
    void CreateFormat(const AdsFormatConfig& format);

    std::vector<std::unique_ptr<AdsNetwork>> adsNetworks;
    std::map<AdsType, std::unique_ptr<AdsController>> adsControllers;
    std::map<AdsType, AdsCompletion> showAdsCallbacks;
    ObserverProvider<Ads> observerProvider;
    /// Set while the game is paused.
    std::optional<double> currentTimeScale;
    bool adsDisplayable = true;
    bool started = false;
};

} // namespace zemko
