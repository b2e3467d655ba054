#pragma once

#include "framework/analytics/ads_records.h"
#include "framework/core/singleton.h"

namespace zemko {

/// Calls the phone's AdMob class, and turns its text answers into events. An answer that cannot be
/// read is logged and dropped.
class NativeAdmob : public Trackable, public SingletonMono<NativeAdmob> {
public:
    NativeAdmob();

    void Initialize(const NativeAdsConfig& config);
    static QVariant Call(const QString& method, const QVariantList& arguments = {});

    NativeAdsConfig Config;
    Event<> OnInitialized;

    /// A key is the number of a NativeAdsType.
    struct {
        Event<const QString&> OnAdLoaded;
        /// The key and the placement.
        Event<const QString&, const QString&> OnAdLoadedFailed;
        Event<const AdsValue&> onAdsPaidEvent;
    } NativeAdsEvent;

    /// The texts are ad units.
    struct {
        Event<const QString&> OnAdShowed;
        Event<const QString&> OnAdLoaded;
        Event<const QString&> OnAdLoadedFailed;
        Event<const AdsValue&> onAdsPaidEvent;
    } AppOpenAdEvent;

    struct {
        Event<> OnAdsLoaded;
        Event<> OnAdsFailedToLoad;
        Event<> OnAdsFailedToPresentFullScreenContent;
        Event<> OnAdsDidPresentFullScreenContent;
        Event<> OnAdsDidDismissFullScreenContent;
        Event<> OnAdsImpression;
        /// The reward's type and amount.
        Event<const QString&, int> OnAdsRewarded;
        Event<const AdsValue&> OnAdsPaidEvent;
    } RewardedInterstitialEvent;

private:
    void Receive(const QString& message, std::function<void(const QString&)> handler);
    void Relay(const QString& message, Event<>& event);
    void Relay(const QString& message, Event<const QString&>& event);
    void RelayPaid(const QString& message, const QString& format, Event<const AdsValue&>& event);
};

} // namespace zemko
