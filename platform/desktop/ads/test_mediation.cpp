/*
 * Stands in for two ad mediation SDKs with ads made on this machine. Both share TestSdk, which
 * joins the callbacks of the SDK's interface to one banner, one interstitial and one rewarded ad;
 * the SDK methods mostly forward to these, and the results come back through the callbacks.
 * ProvideTestAds installs both in the current runtime and registers the AdMob bridge too.
 */
#include "platform/desktop/ads/test_ad.h"
#include "platform/engine/scene/stage.h"

namespace zemko {

namespace {

constexpr float kBannerHeight = IronSourceSdk::kBannerHeight;

// Holds at most one banner item. Load only reports, Show plans a Draw for the next frame, and Hide
// undoes either the plan or the item.
class TestBanner : public Trackable {
public:
    explicit TestBanner(AdCallbacks& callbacks) : callbacks(callbacks) {}

    void Load() {
        Clock::Ins().NextFrame(this, [this] { callbacks.loaded(); });
    }

    /// A frame later, since a scene may ask for it while it is still being made.
    void Show() {
        // Two calls within a frame end in one Draw.
        pending.Cancel();
        pending = Clock::Ins().NextFrame(this, [this] { Draw(); });
    }

    void Hide() {
        // Without this, a Show and a Hide in the same frame would still bring the banner up a
        // frame later.
        pending.Cancel();
        if (item)
            Component::Destroy(std::exchange(item, nullptr));
    }

private:
    /// In the scene's "bannerArea" when it has one, else at the bottom; always behind popups.
    void Draw() {
        // A banner already up is neither drawn nor reported as paid again. The pointer clears
        // itself when the item is destroyed with its scene, so the next Show draws a new one.
        if (item)
            return;
        Stage& stage = Stage::Ins();
        // Searches all descendants of the scene layer, and gives null when none has that name.
        auto* area = stage.LayerItem(Stage::Layer::Scene)->findChild<QQuickItem*>("bannerArea");
        item =
            stage.Instantiate("TestBanner", area ? area : stage.LayerItem(Stage::Layer::Persistent),
                              {{"height", kBannerHeight}});
        callbacks.revenuePaid({kTestAdSource, "banner", "BANNER", 0});
    }

    Timer pending;
    AdCallbacks& callbacks;
    QPointer<QQuickItem> item;
};

// The Sdk base is built before these members, so the callbacks they are given already exist. The
// "this->" is needed because the names come from a base that depends on the template parameter.
template <class Sdk>
struct TestSdk : Sdk, Trackable {
    TestBanner bannerAd{this->banner};
    TestAdUnit interstitialAd{this->interstitial, "INTER"};
    TestAdUnit rewardedAd{this->rewarded, "REWARDED"};
};

class TestMaxSdk : public TestSdk<MaxSdk> {
public:
    void Initialize(const QString&) override {
        // Comes after Initialize has returned, so a caller may still subscribe to it following the
        // call.
        Clock::Ins().NextFrame(this, [this] { initialized(); });
    }
    void ShowMediationDebugger() override { Log::Info("Test ads mediate no networks"); }

    // Only reports the load; nothing is drawn until ShowBanner.
    void CreateBanner(const QString&, bool, Qt::GlobalColor) override { bannerAd.Load(); }
    void ShowBanner(const QString&) override { bannerAd.Show(); }
    void HideBanner(const QString&) override { bannerAd.Hide(); }
    float AdaptiveBannerHeight() const override { return kBannerHeight; }

    // The unit is ignored for loading and readiness, as there is a single ad of each kind; it
    // matters only when shown, where it is passed on.
    void LoadInterstitial(const QString&) override { interstitialAd.Load(); }
    bool IsInterstitialReady(const QString&) const override { return interstitialAd.IsReady(); }
    void ShowInterstitial(const QString& adUnit) override { interstitialAd.Show(adUnit); }

    void LoadRewardedAd(const QString&) override { rewardedAd.Load(); }
    bool IsRewardedAdReady(const QString&) const override { return rewardedAd.IsReady(); }
    void ShowRewardedAd(const QString& adUnit) override { rewardedAd.Show(adUnit); }
};

class TestIronSourceSdk : public TestSdk<IronSourceSdk> {
public:
    void Init(const QString&, const std::vector<AdUnit>&) override {
        // The calls below include none that loads a rewarded video, so the first is loaded here
        // and another each time one closes.
        rewarded.hidden.Add(this, [this] { rewardedAd.Load(); });
        rewardedAd.Load();
    }
    // Test ads track nobody and use no network.
    void SetMetaData(const QString&, const QString&) override {}
    void ShouldTrackNetworkState(bool) override {}
    void SetConsent(bool) override {}
    void ValidateIntegration() override {}
    void SetAdaptersDebug(bool) override {}
    void OnApplicationPause(bool) override {}

    void LoadBanner() override { bannerAd.Load(); }
    void DisplayBanner() override { bannerAd.Show(); }
    void HideBanner() override { bannerAd.Hide(); }

    void LoadInterstitial() override { interstitialAd.Load(); }
    bool IsInterstitialReady() const override { return interstitialAd.IsReady(); }
    // This call names no placement, so a fixed name is passed on.
    void ShowInterstitial() override { interstitialAd.Show("interstitial"); }

    bool IsRewardedVideoAvailable() const override { return rewardedAd.IsReady(); }
    void ShowRewardedVideo(const QString& placement) override { rewardedAd.Show(placement); }
};

} // namespace

void ProvideTestAds() {
    Runtime::Current().Provide<MaxSdk>(std::make_shared<TestMaxSdk>());
    Runtime::Current().Provide<IronSourceSdk>(std::make_shared<TestIronSourceSdk>());
    RegisterTestAdmobBridge();
}

} // namespace zemko
