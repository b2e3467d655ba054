#include "framework/data/records/user_currency.h"
#include "framework/features/quests/ui_quest.h"
#include "framework/features/quests/user_achievement.h"
#include "framework/features/quests/user_quest.h"
#include "framework/features/rewards/ui_online_reward.h"
#include "framework/features/rewards/user_online_reward.h"
#include "platform/engine/scene/stage.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;

class QuestsJourney : public GalleryJourney {
protected:
    static double Coins() { return UserCurrency::Get("Coin")->Value(); }
    static double Diamonds() { return UserCurrency::Get("Diamond")->Value(); }

    /// Leaves the gallery once the cloud has the changes, and starts it again on the same data.
    void RestartWithCloud() {
        Advance(1);
        ASSERT_TRUE(RemoteDataManager::Get<FirestoreUserData>()->Requests().isEmpty());
        Restart();
    }
};

TEST_F(QuestsJourney, DailyQuestsAndTheirPointsAreClaimedOnce) {
    OpenPage("Quests");
    EXPECT_TRUE(IsShown("dailyQuests/notify8310"));
    Click("dailyQuests/quest8311/claimButton");
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(TextOf("dailyQuests/pointProgress/progressText"), "20/60");
    Click("dailyQuests/pointReward20/button");
    EXPECT_EQ(Coins(), 150);
    EXPECT_FALSE(IsShown("dailyQuests/notify8310"));

    for (int message = 0; message < 3; ++message)
        Click("sendMessage");
    // Each quest that moved on is shown in turn.
    ASSERT_TRUE(Eventually([&] { return TextOf("QuestProgress/titleText") == "Chatty crew"; }));
    EXPECT_EQ(TextOf("QuestProgress/progressText"), "3 / 3");
    Screenshot("quest-progress");
    // The row goes on counting past the target, as the quest does.
    for (int message = 0; message < 2; ++message)
        Click("sendMessage");
    EXPECT_EQ(TextOf("dailyQuests/quest8312/progress/progressText"), "5 / 3");
    Click("dailyQuests/quest8312/claimButton");
    Click("firstQuests/quest8331/claimButton");
    ASSERT_TRUE(Appears("firstQuests/quest8332"));
    EXPECT_EQ(TextOf("dailyQuests/pointProgress/progressText"), "40/60");
    EXPECT_EQ(Coins(), 150 + 80 + 40);
    // A threshold not yet reached grants nothing, even when asked to.
    Find<UIQuestPointReward>("dailyQuests/pointReward60")->ClaimReward();
    EXPECT_EQ(Coins(), 150 + 80 + 40);
    Screenshot("quests");

    // Finishing the first steps opens the explorer's quests.
    EXPECT_TRUE(ShowsText("These quests are not open yet."));
    for (int star = 0; star < 3; ++star)
        Click("findStar");
    Click("firstQuests/quest8332/claimButton");
    Click("firstQuests/quest8333/claimButton");
    ASSERT_TRUE(Appears("explorerQuests/quest8341"));
    EXPECT_FALSE(ShowsText("These quests are not open yet."));

    RestartWithCloud();
    OpenPage("Quests");
    EXPECT_TRUE(IsShown("dailyQuests/quest8311/claimedNode"));
    EXPECT_FALSE(IsShown("dailyQuests/quest8311/claimButton"));
    EXPECT_TRUE(IsShown("dailyQuests/quest8312/claimedNode"));
    EXPECT_EQ(TextOf("dailyQuests/pointProgress/progressText"), "40/60");
    EXPECT_FALSE(Find("dailyQuests/pointReward20/button")->isEnabled());
    EXPECT_TRUE(IsShown("firstQuests/quest8333/claimedNode"));
    EXPECT_TRUE(IsShown("explorerQuests/quest8341"));
    EXPECT_EQ(UserQuest::Ins().Find(8312)->Progress().value, 5);
    EXPECT_EQ(Coins(), 270 + 150);
    const auto entry = RemoteDataManager::Get<FirestoreUserData>()->QuestGroups->at(8310);
    EXPECT_TRUE(entry.Quests.at(8311).Claimed);
    EXPECT_EQ(entry.Point, 40);
}

TEST_F(QuestsJourney, AnAchievementIsClaimedOnceAndStaysCollected) {
    OpenPage("Achievements");
    EXPECT_FALSE(IsShown("achievementNotify"));
    for (int message = 0; message < 7; ++message)
        Click("sendMessage");
    EXPECT_TRUE(IsShown("achievementNotify"));
    EXPECT_EQ(TextOf("milestones/achievement8351/progress/progressText"), "7 / 5");
    Screenshot("achievements");
    Stage::Ins().Window()->resize(320, 568);
    Screenshot("achievements-320");
    Stage::Ins().Window()->resize(390, 844);
    Click("milestones/achievement8351/claimButton");
    EXPECT_EQ(Diamonds(), 5);
    ASSERT_TRUE(Disappears("milestones/achievement8351"));
    EXPECT_FALSE(IsShown("achievementNotify"));

    RestartWithCloud();
    OpenPage("Achievements");
    EXPECT_TRUE(IsShown("milestones/achievement8352"));
    EXPECT_FALSE(IsShown("milestones/achievement8351"));
    EXPECT_FALSE(IsShown("achievementNotify"));
    EXPECT_EQ(Diamonds(), 5);
}

TEST_F(QuestsJourney, AnOnlineGiftOpensAfterItsMinutesAndOnlyOnce) {
    // The day's gifts start again at midnight.
    KeepWithinOneDay(20 * 60);
    OpenPage("OnlineRewards");
    EXPECT_FALSE(IsShown("onlineButton/highlightNode"));
    Click("onlineButton/button");
    EXPECT_EQ(Coins(), 0);
    Advance(301);
    ASSERT_TRUE(Eventually([&] { return IsShown("onlineButton/highlightNode"); }));
    Screenshot("online-rewards");
    // The first tap of the day only greets.
    Click("onlineButton/button");
    EXPECT_EQ(Coins(), 0);
    Click("onlineButton/button");
    const double gift = Coins();
    EXPECT_TRUE(gift == 50 || gift == 80);
    EXPECT_TRUE(IsShown("onlineList/slot8371/receivedNode"));
    EXPECT_FALSE(IsShown("onlineButton/highlightNode"));

    RestartWithCloud();
    OpenPage("OnlineRewards");
    EXPECT_TRUE(IsShown("onlineList/slot8371/receivedNode"));
    EXPECT_EQ(UserOnlineReward::Ins().CurrentReward()->Id(), 8372);
    Click("onlineButton/button");
    EXPECT_EQ(Coins(), gift);
    EXPECT_TRUE(RemoteDataManager::Get<FirestoreUserData>()->OnlineReward->Datas.at(8371).Claimed);

    // A button hidden while its time runs out still opens when it is shown again.
    QQuickItem* button = Find("onlineButton");
    button->setVisible(false);
    Advance(601);
    button->setVisible(true);
    EXPECT_TRUE(Eventually([&] { return IsShown("onlineButton/highlightNode"); }));

    // The list claims too, from the open slot only.
    ASSERT_TRUE(Eventually([&] { return IsShown("onlineList/slot8372/claimText"); }));
    Click("onlineList/slot8372/button");
    EXPECT_TRUE(IsShown("onlineList/slot8372/receivedNode"));
    EXPECT_GT(Diamonds(), 0);
}

// Every gift of the list is given the time left of the open one, which its tile alone shows; once
// it has run out, that tile opens and claims.
TEST_F(QuestsJourney, EveryGiftOfTheListIsGivenTheTimeOfTheOpenOne) {
    KeepWithinOneDay(20 * 60);
    OpenPage("OnlineRewards");
    const std::vector<UIOnlineReward*> gifts =
        Find<UIOnlineRewardController>("onlineList")->Items();
    ASSERT_EQ(gifts.size(), 4u);
    const auto left = [](UIOnlineReward* gift) {
        return gift->findChild<UICountDownTime*>("countDownTime")->Seconds();
    };
    const float open = left(gifts.front());
    EXPECT_NEAR(open, 300, 1);
    for (UIOnlineReward* gift : gifts) {
        SCOPED_TRACE(gift->SlotId());
        EXPECT_TRUE(gift->property("counting").toBool());
        EXPECT_EQ(left(gift), open);
        EXPECT_EQ(IsShown(gift->objectName() + "/countDownTime"), gift->SlotId() == 8371);
        EXPECT_FALSE(Find(gift->objectName() + "/button")->isEnabled());
    }
    Advance(60);
    Screenshot("online-rewards-counting");

    Advance(241);
    ASSERT_TRUE(Eventually([&] { return IsShown("onlineList/slot8371/claimText"); }));
    EXPECT_FALSE(IsShown("onlineList/slot8371/countDownTime"));
    EXPECT_FALSE(Find("onlineList/slot8372/button")->isEnabled());
    Click("onlineList/slot8371/button");
    EXPECT_TRUE(IsShown("onlineList/slot8371/receivedNode"));
    EXPECT_GT(Coins(), 0);
    // The next gift is the current one now, its ten minutes counted from the claim, and every tile
    // is given its time.
    EXPECT_TRUE(IsShown("onlineList/slot8372/countDownTime"));
    for (UIOnlineReward* gift : gifts)
        EXPECT_NEAR(left(gift), 600, 1) << gift->SlotId();
}

} // namespace
} // namespace vela::test
