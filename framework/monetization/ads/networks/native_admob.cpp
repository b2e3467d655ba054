/*
 * Links the game to the phone's AdMob class: calls go out as a method name with arguments, and
 * answers come back as text messages. The constructor ties each message name to an event. Payloads
 * that hold several fields are split and checked first, and one that cannot be read throws before
 * its event is raised, so listeners do not get half-read values.
 */
#include "framework/monetization/ads/networks/native_admob.h"

#include "platform/ports/device/platform_classes.h"

namespace zemko {

namespace {

// Both names are matched as text at run time, so a change here needs the same change on the
// phone's side.
constexpr auto kAdmobAdsHelperClassName = "com.zemkos.admob.AdmobAdsHelper";
constexpr auto kReceiverName = "Zemko_NativeAdmob";

void Require(bool readable, const QString& payload) {
    if (!readable)
        throw Error("Cannot read the ad bridge's answer: " + payload);
}

/// "unit_source_micros_currency_precision", read from both ends as a source may hold a "_".
AdsValue ParsePaid(const QString& payload, const QString& format) {
    QStringList parts = payload.split('_');
    // With fewer than five parts, the four fields taken below would leave no source.
    // "unit1_Ad_Net_2500_USD_3" has six: the unit is "unit1", the precision 3, the currency USD,
    // the value 0.0025 and the source "Ad_Net".
    Require(parts.size() >= 5, payload);
    bool hasPrecision = false;
    bool hasValue = false;
    AdsValue paid{.AdUnit = parts.takeFirst(), .AdsFormat = format};
    paid.PrecisionType = parts.takeLast().toInt(&hasPrecision);
    paid.CurrencyCode = parts.takeLast();
    paid.ValueMicros = parts.takeLast().replace(',', '.').toDouble(&hasValue) / 1'000'000;
    paid.AdsSourceName = parts.join('_');
    Require(hasPrecision && hasValue && std::isfinite(paid.ValueMicros), payload);
    return paid;
}

} // namespace

NativeAdmob::NativeAdmob() {
    Relay("OnInit", OnInitialized);

    Relay("OnNativeAdLoaded", NativeAdsEvent.OnAdLoaded);
    RelayPaid("OnNativeAdPaid", "native", NativeAdsEvent.onAdsPaidEvent);
    Receive("OnNativeLoadedAdFailed", [this](const QString& payload) {
        Require(payload.contains('_'), payload);
        NativeAdsEvent.OnAdLoadedFailed(payload.section('_', 0, 0), payload.section('_', 1, 1));
    });

    Relay("AppOpenAd_onAdLoaded", AppOpenAdEvent.OnAdLoaded);
    Relay("AppOpenAd_onAdLoadFailed", AppOpenAdEvent.OnAdLoadedFailed);
    Relay("AppOpenAd_onAdShowed", AppOpenAdEvent.OnAdShowed);
    RelayPaid("AppOpenAd_onPaidEvent", "app_open", AppOpenAdEvent.onAdsPaidEvent);

    auto& rewarded = RewardedInterstitialEvent;
    Relay("RewardedInterstitial_onAdLoaded", rewarded.OnAdsLoaded);
    Relay("RewardedInterstitial_OnAdFailedToLoad", rewarded.OnAdsFailedToLoad);
    Relay("RewardedInterstitial_onAdShowed", rewarded.OnAdsDidPresentFullScreenContent);
    Relay("RewardedInterstitial_onAdFailedToShow", rewarded.OnAdsFailedToPresentFullScreenContent);
    Relay("RewardedInterstitial_onAdImpression", rewarded.OnAdsImpression);
    Relay("RewardedInterstitial_OnDismissed", rewarded.OnAdsDidDismissFullScreenContent);
    RelayPaid("RewardedInterstitial_onPaidEvent", "reward_inter", rewarded.OnAdsPaidEvent);
    Receive("RewardedInterstitial_OnRewarded", [this](const QString& payload) {
        bool hasAmount = false;
        // The amount is taken from the end, as the type may hold a "_" itself: "extra_life_5"
        // gives "extra_life" and 5. A bare "5" is refused because it names no type.
        const int amount = payload.section('_', -1).toInt(&hasAmount);
        Require(hasAmount && payload.contains('_'), payload);
        RewardedInterstitialEvent.OnAdsRewarded(payload.section('_', 0, -2), amount);
    });
}

void NativeAdmob::Initialize(const NativeAdsConfig& config) {
    Config = config;
    // The setting is turned round: the first argument is true when the refresh is to be delayed.
    Call("Init", {!config.noDelayRefresh, config.delayRefreshSeconds});
}

QVariant NativeAdmob::Call(const QString& method, const QVariantList& arguments) {
    return PlatformClasses::Ins().CallStatic(kAdmobAdsHelperClassName, method, arguments);
}

void NativeAdmob::Receive(const QString& message, std::function<void(const QString&)> handler) {
    PlatformClasses::Ins().Message(kReceiverName, message).Add(this, std::move(handler));
}

void NativeAdmob::Relay(const QString& message, Event<>& event) {
    // The payload is dropped. The event is held by reference, so it has to outlive the
    // subscription; the constructor passes only members of this object.
    Receive(message, [&event](const QString&) { event(); });
}

void NativeAdmob::Relay(const QString& message, Event<const QString&>& event) {
    // Without std::ref the handler would hold a copy of the event, and listeners added later to
    // the member would not be called.
    Receive(message, std::ref(event));
}

void NativeAdmob::RelayPaid(const QString& message, const QString& format,
                            Event<const AdsValue&>& event) {
    Receive(message,
            [format, &event](const QString& payload) { event(ParsePaid(payload, format)); });
}

} // namespace zemko
