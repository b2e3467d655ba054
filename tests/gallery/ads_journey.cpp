/*
 * Plays the gallery's test ads as a user would: a rewarded ad closed early pays nothing, and one
 * kept open for its time pays. A restart then lets the requests sent along the way be checked.
 */
#include "framework/monetization/ads/ads.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;

TEST_F(GalleryJourney, AdsRewardOnlyWhenWatchedToTheEnd) {
    OpenPage("Ads");
    ASSERT_TRUE(Appears("TestBanner"));
    ASSERT_TRUE(Appears("TestNativeAd"));
    Click("rewarded/button");
    Click("closeAd");
    EXPECT_TRUE(TextAppears("Closed early"));

    Click("rewarded/button");
    EXPECT_TRUE(TextAppears("closing it now gives nothing"));
    Advance(6);
    EXPECT_EQ(Clock::Ins().TimeScale(), 0);
    Screenshot("test-ad");
    // PauseGame arrives while the ad already holds the time scale at 0, and the single finishAd
    // must still bring it back to 1.
    Ads::PauseGame();
    Click("finishAd");
    EXPECT_TRUE(TextAppears("was earned"));
    EXPECT_TRUE(Eventually([] { return Clock::Ins().TimeScale() == 1; }));

    Restart();
    EXPECT_EQ(Services().router.Requests("closeApp/").size(), 1u);
    EXPECT_TRUE(std::ranges::any_of(Services().router.Requests("adEvent"), [](const auto& request) {
        return request.body.startsWith("adType=reward&adStatus=show&gameId=vela&userID=");
    }));
}

} // namespace
} // namespace vela::test
