/*
 * Plays the trophy road and the rank track of the RewardTracks page. A click on the page raises a
 * stat, the stat opens a step, and claiming the step pays a currency and records its id in
 * UserProgress. The tests compare the page with those records, and the first one also restarts to
 * see that the claims come back.
 */
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"
#include "framework/features/tracks/ui_stat_progress.h"
#include "framework/features/tracks/user_progress.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;

class RewardTracksJourney : public GalleryJourney {
protected:
    // Runs once per test, so a test that calls Restart() has to open the page again itself.
    void SetUp() override {
        GalleryJourney::SetUp();
        OpenPage("RewardTracks");
    }

    static double Currency(const char* name) { return UserCurrency::Get(name)->Value(); }
};

TEST_F(RewardTracksJourney, AStepIsClaimedOnceOnEachSideAndStaysClaimedAfterARestart) {
    EXPECT_EQ(TextOf("trophies/statText"), "0 trophies");
    EXPECT_EQ(TextOf("trophyRoad/step0/stepName"), "Rookie");
    EXPECT_TRUE(IsShown("trophyRoad/step0/freeReward/lockedNode"));
    // One win takes the stat from 0 to 15: past 10, where step0 opens, but short of 25.
    Click("winDuel");
    EXPECT_EQ(TextOf("trophies/statText"), "15 trophies");
    // 15 lies two thirds of the way into the first half of the step from 10 to 25.
    EXPECT_TRUE(Appears("trophyRoad/step0/cursor"));
    // The first half of the step ends at 17.5, and 15 is 5 of its 7.5 along. That half belongs to
    // step0, so step1 has no cursor yet.
    EXPECT_FALSE(IsShown("trophyRoad/step1/cursor"));
    Click("trophyRoad/step0/freeReward/claimButton");
    EXPECT_EQ(Currency("Coin"), 40);
    EXPECT_TRUE(Appears("trophyRoad/step0/freeReward/claimedNode"));
    EXPECT_TRUE(IsShown("trophyRoad/step0/premiumReward/lockedNode"));

    Click("trophyPass");
    Click("trophyRoad/step0/premiumReward/claimButton");
    EXPECT_EQ(Currency("Diamond"), 3);
    Screenshot("reward-tracks");

    Restart();
    OpenPage("RewardTracks");
    ASSERT_TRUE(Appears("trophyRoad/step0/freeReward/claimedNode"));
    EXPECT_FALSE(IsShown("trophyRoad/step0/freeReward/claimButton"));
    EXPECT_FALSE(IsShown("trophyRoad/step0/premiumReward/claimButton"));
    // Free and premium claims are kept in separate lists under the same step id, so each holds
    // 66011 exactly once.
    const StatProgressGroup* road = UserProgress::Ins().FindGroup(6601);
    EXPECT_THAT(road->Claimeds(), testing::ElementsAre(66011));
    EXPECT_THAT(road->PremiumClaimeds(), testing::ElementsAre(66011));

    // The gliding form of the road shows the same steps.
    Click("roadGlide");
    // The gliding list has to be built before its steps are looked up, as they go by the same
    // names as in the plain one.
    ASSERT_TRUE(Eventually(
        [&] { return FindInTree<UIUserProgressorOSA>(Find("Gallery/page")).size() == 1; }));
    EXPECT_TRUE(Appears("trophyRoad/step0/freeReward/claimedNode"));
}

TEST_F(RewardTracksJourney, ARankUpFillsTheBarAndOffersTheNextReward) {
    EXPECT_EQ(TextOf("rank/targetText"), "Rank 1");
    Click("finishChapter");
    Click("finishChapter");
    EXPECT_EQ(UserData::Stat(6602).AsInt(), 2);
    EXPECT_TRUE(Eventually([&] { return TextOf("rank/targetText") == "Rank 2"; }));
    EXPECT_TRUE(Eventually([&] { return TextOf("rank/progressor/progressText") == "20 / 150"; }));
    EXPECT_TRUE(UserProgress::Ins().FindGroup(6602)->CanClaims().contains(66022));
    Screenshot("rank-progress");
}

} // namespace
} // namespace vela::test
