/*
 * Simulates the life of a full-screen ad on the app's clock. Load makes the unit ready a frame
 * later, and Show uses that readiness up to present a popup, which reports its reward and its
 * hiding through the unit's callbacks.
 */
#include "platform/desktop/ads/test_ad.h"

#include "platform/engine/scene/stage.h"

namespace zemko {

namespace {

constexpr int kRewardSeconds = 5;

} // namespace

// The callbacks are captured by reference, so they must outlive the popup and the call posted
// after it hides.
void TestAd::Present(AdCallbacks& callbacks, const QString& format) {
    auto* ad = qobject_cast<TestAd*>(Popups::Ins().Create("TestAd"));
    ad->setParentItem(Stage::Ins().LayerItem(Stage::Layer::Overlay));
    ad->format = format;
    ad->rewarded = format == "REWARDED";
    ad->secondsLeft = ad->rewarded ? kRewardSeconds : 0;
    emit ad->changed();
    // Sets one timer per second in advance; the fifth brings the count to 0 and gives the reward.
    // An ad closed earlier gives none.
    for (int second = 1; second <= ad->secondsLeft; ++second) {
        Clock::Ins().After(ad, second, TimeBase::Real, [ad, &callbacks] {
            if (!ad->IsOpen())
                return;
            --ad->secondsLeft;
            emit ad->changed();
            if (ad->secondsLeft == 0)
                callbacks.rewarded();
        });
    }
    ad->hideFinished.Add(ad,
                         [&callbacks] { Clock::Ins().Post([&callbacks] { callbacks.hidden(); }); });
    Popups::Ins().Show(ad, false);
}

void TestAdUnit::Load() {
    Clock::Ins().NextFrame(this, [this] {
        // Loading a unit that is already ready reports nothing.
        if (!std::exchange(ready, true))
            callbacks.loaded();
    });
}

void TestAdUnit::Show(const QString& adUnit) {
    // Readiness is taken at the call and not a frame later, so a second Show in the same frame
    // fails.
    Clock::Ins().NextFrame(this, [this, adUnit, loaded = std::exchange(ready, false)] {
        if (!loaded) {
            callbacks.displayFailed();
            return;
        }
        TestAd::Present(callbacks, format);
        callbacks.displayed();
        callbacks.revenuePaid({kTestAdSource, adUnit, format, 0});
    });
}

} // namespace zemko
