/*
 * Answers the calls that ad code makes to the class named in kClassName, and reports back through
 * messages to "Zemko_NativeAdmob". The constructor registers a handler for each method. Native ads
 * are drawn and reported straight from their handlers, while the rewarded interstitial and the app
 * open ad go through a TestAdUnit, whose AdCallbacks are turned into messages. The ad units come
 * with the init and load calls and are kept, since the later show calls do not carry them.
 */
#include "platform/desktop/ads/test_ad.h"
#include "platform/engine/scene/stage.h"
#include "platform/ports/device/display.h"
#include "platform/ports/device/platform_classes.h"

namespace zemko {

namespace {

using Arguments = const QVariantList&;

constexpr auto kClassName = "com.zemkos.admob.AdmobAdsHelper";

void Send(const QString& message, const QString& payload = {}) {
    PlatformClasses::Ins().SendMessage("Zemko_NativeAdmob", message, payload);
}

// The parts are joined by underscores: the unit "u1" gives "u1_", then kTestAdSource, then
// "_0_USD_0".
void SendPaid(const QString& message, const QString& adUnit) {
    Send(message, adUnit + '_' + kTestAdSource + "_0_USD_0");
}

// For methods without an answer: the caller gets an invalid QVariant. IsNativeAdsReady has an
// answer to give, so it registers itself directly.
void Offer(const QString& method, std::function<void(Arguments)> body) {
    PlatformClasses::Ins().Register(kClassName, method, [body](Arguments arguments) {
        body(arguments);
        return QVariant();
    });
}

class TestAdmobBridge : public Trackable, public Service<TestAdmobBridge> {
public:
    TestAdmobBridge() {
        Offer("Init", [](Arguments) { Send("OnInit"); });
        OfferNative();
        OfferRewardedInterstitial();
        OfferAppOpen();
    }

private:
    void OfferNative() {
        Offer("InitNativeAds", [this](Arguments arguments) {
            // Only the first unit of the list is kept. An empty list leaves an empty string, which
            // IsNativeAdsReady answers with false.
            nativeUnit = arguments.value(0).toStringList().value(0);
            Send("OnNativeAdLoaded", "0");
            Send("OnNativeAdLoaded", "1");
        });
        PlatformClasses::Ins().Register(kClassName, "IsNativeAdsReady",
                                        [this](Arguments) { return !nativeUnit.isEmpty(); });
        // Argument 0 is the key that HideNativeAds uses later. The position comes as y before x,
        // then width and height, then the two colours.
        Offer("ShowNativeAds", [this](Arguments arguments) {
            // Turns pixels into the units of layouts: at a pixel ratio of 2, 300 becomes 150.
            const auto length = [&](int index) {
                return arguments.value(index).toInt() / Display::PixelRatio();
            };
            // A native ad belongs to the page it stands on: below the popups, which dim it.
            natives[arguments.value(0).toInt()] = Stage::Ins().Instantiate(
                "TestNativeAd", Stage::Ins().LayerItem(Stage::Layer::Persistent),
                {{"y", length(1)},
                 {"x", length(2)},
                 {"width", length(3)},
                 {"height", length(4)},
                 {"textColor", arguments.value(5)},
                 {"actionColor", arguments.value(6)}});
            SendPaid("OnNativeAdPaid", nativeUnit);
        });
        Offer("HideNativeAds", [this](Arguments arguments) {
            // The entry leaves the table either way. The pointer is null for an unknown key, and
            // also when the item has already gone with its parent.
            if (const auto ad = natives.take(arguments.value(0).toInt()))
                Component::Destroy(ad);
        });
    }

    void OfferRewardedInterstitial() {
        const QString prefix = "RewardedInterstitial_";
        // The handlers copy the prefix, since they run after this method and its local variable
        // are gone.
        rewarded.loaded.Add(this, [=] { Send(prefix + "onAdLoaded"); });
        rewarded.displayed.Add(this, [=] { Send(prefix + "onAdShowed"); });
        rewarded.displayFailed.Add(this, [=] { Send(prefix + "onAdFailedToShow"); });
        rewarded.rewarded.Add(this, [=] { Send(prefix + "OnRewarded", "reward_1"); });
        rewarded.hidden.Add(this, [=] { Send(prefix + "OnDismissed"); });
        rewarded.revenuePaid.Add(
            this, [=](const AdImpression& paid) { SendPaid(prefix + "onPaidEvent", paid.adUnit); });
        Offer("LoadRewardedInterstitial", [this](Arguments arguments) {
            rewardedUnit = arguments.value(0).toString();
            rewardedAd.Load();
        });
        Offer("ShowRewardedInterstitial", [this](Arguments) { rewardedAd.Show(rewardedUnit); });
    }

    void OfferAppOpen() {
        // Argument 0 is the unit, argument 1 the least wait before an ad may be shown.
        Offer("InitAppOpenAd", [this](Arguments arguments) {
            appOpenUnit = arguments.value(0).toString();
            appOpenDelay = arguments.value(1).toInt();
            appOpenAd.Load();
        });
        Offer("UpdateAppOpenAdsTime",
              [this](Arguments) { waitingSince = Clock::Ins().RealTime(); });
        Offer("SetAppOpenAdsDisplayable",
              [this](Arguments arguments) { appOpenAllowed = arguments.value(0).toBool(); });
        appOpen.loaded.Add(this, [this] { Send("AppOpenAd_onAdLoaded", appOpenUnit); });
        // Showing also sends the paid message, after the shown one; revenuePaid is not listened to
        // here, unlike for the rewarded interstitial.
        appOpen.displayed.Add(this, [this] {
            Send("AppOpenAd_onAdShowed", appOpenUnit);
            SendPaid("AppOpenAd_onPaidEvent", appOpenUnit);
        });
        appOpen.hidden.Add(this, [this] {
            // The wait starts over when the ad closes, and the next one is loaded at once for a
            // later resume.
            waitingSince = Clock::Ins().RealTime();
            appOpenAd.Load();
        });
        // An ad is shown only on a resume, when allowed, loaded and past the wait. With a delay of
        // 30 and waitingSince at 100, a resume at 125 shows nothing and one at 130 does.
        Runtime::Current().pauseChanged.Add(this, [this](bool paused) {
            if (!paused && appOpenAllowed && appOpenAd.IsReady() &&
                Clock::Ins().RealTime() - waitingSince >= appOpenDelay)
                appOpenAd.Show(appOpenUnit);
        });
    }

    QString nativeUnit;
    QHash<int, QPointer<QQuickItem>> natives;

    // Must stay above rewardedAd, whose initializer takes it: members are built in the order of
    // their declaration. The same holds for appOpen.
    AdCallbacks rewarded;
    TestAdUnit rewardedAd{rewarded, "REWARDED"};
    QString rewardedUnit;

    AdCallbacks appOpen;
    TestAdUnit appOpenAd{appOpen, "APP_OPEN"};
    QString appOpenUnit;
    int appOpenDelay = 0;
    double waitingSince = 0;
    bool appOpenAllowed = true;
};

} // namespace

void RegisterTestAdmobBridge() {
    TestAdmobBridge::Ins();
}

} // namespace zemko
