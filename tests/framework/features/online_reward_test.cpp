/*
 * Checks rewards that open after minutes spent online, one slot after another. Moving the clock
 * builds up the time, and ClaimReward pays the current slot and starts the count for the next.
 * Boot joins the records to the cloud document first where a test needs the login or the upload.
 */
#include "tests/framework/features/features_test.h"

namespace zemko::test {
namespace {

class OnlineRewardTest : public FeaturesTest {
protected:
    OnlineRewardTest() {
        // Both rewards of slot 62 pay 4 coins, so the totals hold whichever is drawn.
        OverrideSettings("OnlineRewardAsset", R"({"onlineRewards": [
            {"id": 61, "minutes": 5, "rewards": [{"id": 1, "currencies": [{"contentId": 2, "amount": 3}]}]},
            {"id": 62, "minutes": 10, "rewards": [{"id": 1, "currencies": [{"contentId": 2, "amount": 4}]},
                                                  {"id": 2, "currencies": [{"contentId": 2, "amount": 4}]}]}]})");
    }

    static UserOnlineReward& Online() { return UserOnlineReward::Ins(); }
    static void Wait(int seconds) { Clock::Ins().SetNow(Clock::Ins().Now().addSecs(seconds)); }
};

TEST_F(OnlineRewardTest, EachSlotOpensAfterItsMinutesCountedFromTheLastClaim) {
    Boot();
    ASSERT_EQ(Online().Rewards().size(), 2);
    Wait(299);
    Online().ClaimReward();
    EXPECT_EQ(Coins(), 0);
    Wait(1);
    Online().ClaimReward();
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(Online().CurrentReward()->Id(), 62);

    // 300 seconds would do for the first slot, but 62 needs 600 from the last claim.
    Wait(300);
    Online().ClaimReward();
    EXPECT_EQ(Coins(), 3);
    Wait(300);
    Online().ClaimReward();
    EXPECT_EQ(Coins(), 7);
    EXPECT_FALSE(Online().CurrentReward());

    // A second login on the same day does not bring the slots back; the one a day later does.
    Online().UpdateLogin();
    EXPECT_FALSE(Online().CurrentReward());
    Wait(24 * 3600);
    LogIn();
    EXPECT_EQ(Online().CurrentReward()->Id(), 61);
}

TEST_F(OnlineRewardTest, TimeOnlineOutlivesAQuitBeforeTheDocumentHasArrived) {
    // Just the updater is made here and no document is fetched, so the 120 seconds have to come
    // back from the local save.
    Online().CreateRemoteUpdater();
    Wait(120);
    Restart();
    EXPECT_NEAR(Online().OnlineDuration(), 120, 0.01);
}

TEST_F(OnlineRewardTest, AnotherInstallationGetsTheClaimsAndTheDrawnRewards) {
    Boot();
    const int drawn = Online().Rewards().at(1)->RewardId();
    Wait(300);
    Online().ClaimReward();
    Wait(90);
    // The time is first counted up to now and then sent, in that order, or the 90 seconds would be
    // missing from the upload.
    Online().UpdateOnlineDuration();
    Online().SyncOnlineDuration();

    SwitchInstallation("second");
    Boot();
    ASSERT_EQ(Online().Rewards().size(), 2);
    EXPECT_TRUE(Online().Rewards().at(0)->Claimed());
    EXPECT_EQ(Online().Rewards().at(1)->RewardId(), drawn);
    EXPECT_NEAR(Online().OnlineDuration(), 90, 1);
    EXPECT_GT(Online().LastSeconds(), 0);
}

} // namespace
} // namespace zemko::test
