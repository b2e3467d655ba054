/*
 * Takes two achievements on one stat through claiming, removal and a restart. Stat 40 decides
 * whether an achievement can be claimed, and Claim then pays its reward into the coins.
 * HaveAchievementReward tells whether the group still holds something to claim.
 */
#include "tests/framework/features/features_test.h"

namespace zemko::test {
namespace {

class AchievementsTest : public FeaturesTest {
protected:
    AchievementsTest() {
        OverrideSettings("AchievementAsset", R"({"groups": [{"id": 50}], "datas": [
            {"id": 51, "groupId": 50, "require": {"statId": 40, "value": 5},
             "reward": {"currencies": [{"contentId": 2, "amount": 10}]}},
            {"id": 52, "groupId": 50, "removeOnClaimed": false, "require": {"statId": 40, "value": 8}}]})");
    }

    static UserAchievement& Achievements() { return UserAchievement::Ins(); }
};

TEST_F(AchievementsTest, AnAchievementIsClaimedOnceAndOneTakenOutStaysOut) {
    UserData::SetStat(40, 4);
    EXPECT_FALSE(Achievements().HaveAchievementReward(50));
    Achievements().Claim(Achievements().Find(51));
    EXPECT_EQ(Coins(), 0);

    UserData::SetStat(40, 8);
    EXPECT_TRUE(Achievements().HaveAchievementReward(50));
    // A claim takes 51 out of the records, so the test holds on to it to be able to claim it a
    // second time. The coins must stay at 10, not reach 20.
    const auto chatterbox = Achievements().Find(51);
    Achievements().Claim(chatterbox);
    Achievements().Claim(chatterbox);
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(Achievements().Find(51));
    Achievements().Claim(Achievements().Find(52));
    EXPECT_FALSE(Achievements().HaveAchievementReward(50));

    Restart();
    EXPECT_FALSE(Achievements().Find(51));
    EXPECT_TRUE(Achievements().Find(52)->Claimed());
    EXPECT_FALSE(Achievements().HaveAchievementReward(50));
    EXPECT_EQ(Coins(), 10);
}

} // namespace
} // namespace zemko::test
