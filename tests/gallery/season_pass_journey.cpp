/*
 * Plays a season on the SeasonPass page: a won match raises the level, the level opens a free
 * reward, and buying the pass opens the premium one beside it. The page's own level text changes
 * at once, while the pass button waits for the flying XP, so the button is read with Eventually.
 * After a restart the level, the claims and the paid pass must all be there again.
 */
#include "framework/data/records/user_currency.h"
#include "framework/features/tracks/ui_battle_pass.h"
#include "framework/features/tracks/user_arena.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;

class SeasonPassJourney : public GalleryJourney {
protected:
    void SetUp() override {
        GalleryJourney::SetUp();
        OpenPage("SeasonPass");
    }

    static double Currency(const char* name) { return UserCurrency::Get(name)->Value(); }
};

TEST_F(SeasonPassJourney, ALevelRewardIsClaimedOnceAndThePassOutlivesARestart) {
    EXPECT_EQ(TextOf("season/seasonText"), "Season 1");
    EXPECT_FALSE(IsShown("passButton/highlightNode"));
    Click("winMatch");
    EXPECT_EQ(TextOf("passProgress/levelText"), "Level 2");
    // The same state that the button later shows as 20 / 150: 150 - 20 leaves 130.
    EXPECT_EQ(TextOf("passProgress/requireText"), "130 XP to the next level");
    EXPECT_TRUE(IsShown("passButton/highlightNode"));
    // The button keeps the old level until the flying XP fills it.
    EXPECT_EQ(TextOf("passButton/levelText"), "1");
    EXPECT_TRUE(Eventually([&] { return TextOf("passButton/levelText") == "2"; }));
    EXPECT_TRUE(
        Eventually([&] { return TextOf("passButton/progress/progressText") == "20 / 150"; }));

    Click("passLevels/passRow0/freeReward/claimButton");
    EXPECT_EQ(Currency("Coin"), 50);
    EXPECT_TRUE(Appears("passLevels/passRow0/freeReward/claimedNode"));
    // Claiming the free side does not open the premium one; that takes the pass.
    EXPECT_TRUE(IsShown("passLevels/passRow0/premiumReward/lockedNode"));

    Click("buyPass");
    Click("passLevels/passRow0/premiumReward/claimButton");
    EXPECT_EQ(Currency("Diamond"), 5);
    // Both sides of the first row are claimed now, and nothing else is open at level 2.
    EXPECT_FALSE(IsShown("passButton/highlightNode"));
    EXPECT_EQ(TextOf("passButton/levelText"), "2");
    Screenshot("season-pass");

    Restart();
    OpenPage("SeasonPass");
    EXPECT_EQ(TextOf("passProgress/levelText"), "Level 2");
    ASSERT_TRUE(Appears("passLevels/passRow0/freeReward/claimedNode"));
    EXPECT_FALSE(IsShown("passLevels/passRow0/freeReward/claimButton"));
    EXPECT_FALSE(IsShown("passLevels/passRow0/premiumReward/claimButton"));
    EXPECT_TRUE(UserArena::Ins().PaidPremium());
    // Still the 50 of the one claim, so the restart has not paid it again.
    EXPECT_EQ(Currency("Coin"), 50);

    // The gliding form of the list shows the same rows.
    Click("passGlide");
    ASSERT_TRUE(
        Eventually([&] { return FindInTree<UIBattlePassOSA>(Find("Gallery/page")).size() == 1; }));
    EXPECT_TRUE(Appears("passLevels/passRow0/freeReward/claimedNode"));
}

} // namespace
} // namespace vela::test
