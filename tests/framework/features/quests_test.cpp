/*
 * Follows quests and their groups from the table through progress, claims, renewal, saving and the
 * cloud. Sail, the login and stat 40 move the progress; a claim pays coins and points, can
 * activate further quests, and can complete its group, which in turn renews it, removes it or
 * activates another. Groups are filled at load, except those that wait for a login or for another
 * group. Tests that need the login or the cloud call Boot first.
 */
#include "framework/features/quests/quest_progress_drawer.h"
#include "tests/framework/features/features_test.h"

namespace zemko::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Quests 26 and 27 share slot 1, so a renewal has to choose between them. Quest 42 counts claims
// made in group 10, and quest 12 counts logins.
constexpr auto kQuests = R"({
    "groups": [
        {"id": 10, "pointEnabled": true, "activeOnCompleteds": [30],
         "pointRewards": [{"point": 10, "reward": {"currencies": [{"contentId": 2, "amount": 5}]}},
                          {"point": 30, "reward": {"currencies": [{"contentId": 2, "amount": 7}]}}]},
        {"id": 20, "refreshConfig": {"type": "OnTime", "maxQuest": 2}},
        {"id": 25, "refreshConfig": {"type": "OnCompleted"}, "type": "Slot"},
        {"id": 30, "activeOnLoad": false, "removeOnCompleted": true},
        {"id": 40, "pointEnabled": true, "pointAutoClaimed": true}],
    "datas": [
        {"id": 11, "groupId": 10, "require": {"action": {"id": 7}, "count": 2}, "point": 10,
         "activeOnCompleteds": [13], "reward": {"currencies": [{"contentId": 2, "amount": 1}]}},
        {"id": 12, "groupId": 10, "require": {"action": {"id": 2004625552}}, "point": 10,
         "removeOnClaimed": true, "reward": {"currencies": [{"contentId": 2, "amount": 2}]}},
        {"id": 13, "groupId": 10, "activeOnLoad": false, "statRequire": {"statId": 40, "value": 3},
         "reward": {"currencies": [{"contentId": 2, "amount": 4}]}},
        {"id": 21, "groupId": 20, "showAlways": true, "require": {"action": {"id": 7}}},
        {"id": 22, "groupId": 20, "require": {"action": {"id": 7}}},
        {"id": 23, "groupId": 20, "require": {"action": {"id": 7}}},
        {"id": 26, "groupId": 25, "slot": 1, "require": {"action": {"id": 7}}},
        {"id": 27, "groupId": 25, "slot": 1, "require": {"action": {"id": 7}}},
        {"id": 28, "groupId": 25, "slot": 2, "require": {"action": {"id": 7}}},
        {"id": 31, "groupId": 30, "require": {"action": {"id": 7}},
         "reward": {"currencies": [{"contentId": 2, "amount": 8}]}},
        {"id": 41, "groupId": 40, "require": {"action": {"id": 7}}, "point": 5, "pointEnabled": true,
         "reward": {"currencies": [{"contentId": 2, "amount": 100}]}},
        {"id": 42, "groupId": 40, "require": {"action": {"id": 245162442,
         "actionParams": [{"type": "QuestGroup", "content": 10}, {}, {}]}}}]})";

class QuestsTest : public FeaturesTest {
protected:
    QuestsTest() { OverrideSettings("QuestAsset", kQuests); }

    static UserQuest& Quests() { return UserQuest::Ins(); }
    static QuestPtr Quest(int id) { return Quests().Find(id); }
    static void Claim(int id) { UserQuest::DoClaim(Quest(id)); }

    static std::vector<int> QuestIds(int groupId) {
        std::vector<int> ids;
        for (const auto& quest : Quests().FindByGroup(groupId))
            ids.push_back(quest->DetailId());
        return ids;
    }

    // The renewal of a slot may draw either of its quests, so tests compare slot numbers where the
    // ids are not fixed.
    static std::vector<int> SlotsOf(int groupId) {
        std::vector<int> numbers;
        for (const auto& quest : Quests().FindByGroup(groupId))
            numbers.push_back(quest->Detail()->slot);
        return numbers;
    }
};

TEST_F(QuestsTest, GroupsAreFilledAtLoadAndTimedOnesAtTheFirstLogin) {
    EXPECT_THAT(QuestIds(10), ElementsAre(11, 12));
    EXPECT_FALSE(Quests().FindGroup(20));
    EXPECT_FALSE(Quests().FindGroup(30));
    // The load gives a new group every definition; only a renewal draws one for each slot.
    EXPECT_THAT(QuestIds(25), ElementsAre(26, 27, 28));

    Boot();
    EXPECT_THAT(QuestIds(20), SizeIs(2));
    EXPECT_EQ(QuestIds(20).front(), 21);
    // The login done by Boot already counts for this quest.
    EXPECT_EQ(Quest(12)->Progress().value, 1);
    EXPECT_GT(Quests().FindGroup(20)->LastSeconds(), 0);

    Sail();
    // The same object after a second login on the same day means that the group was not renewed.
    // The sail before it gives the quest progress, so the 0 at the end shows a fresh start.
    const auto daily = Quest(21);
    Quests().UpdateLogin();
    EXPECT_EQ(Quest(21), daily);

    Clock::Ins().SetNow(Clock::Ins().Now().addDays(1));
    LogIn();
    EXPECT_NE(Quest(21), daily);
    EXPECT_EQ(Quest(21)->Progress().value, 0);
}

TEST_F(QuestsTest, AClaimGrantsPointsActivatesFollowUpsAndCompletesItsGroup) {
    Boot();
    // Nothing has been sailed yet, so this claim must pay nothing.
    Claim(11);
    EXPECT_EQ(Coins(), 0);
    Sail(2);
    Claim(11);
    EXPECT_EQ(Coins(), 1);
    // Quest 11 gives 10 points, which reaches the first point reward but not the one at 30.
    EXPECT_EQ(Quests().FindGroup(10)->Point(), 10);
    EXPECT_TRUE(Quests().HavePointReward(10));
    EXPECT_EQ(Quest(42)->Progress().value, 1);
    EXPECT_THAT(QuestIds(10), ElementsAre(11, 12, 13));

    Claim(12);
    // 1 + 2 = 3 coins. Quest 12 leaves the group on its claim, so it no longer stands in the way
    // of completion.
    EXPECT_EQ(Coins(), 3);
    EXPECT_THAT(QuestIds(10), ElementsAre(11, 13));
    // 11 is claimed and 13 still waits for stat 40 to reach 3, so nothing can be claimed until the
    // next line.
    EXPECT_FALSE(Quests().HaveReward(10));
    UserData::SetStat(40, 3);
    EXPECT_TRUE(Quests().HaveReward(10));
    Claim(13);
    // 11 and 13 are both claimed now, which completes group 10 and activates group 30.
    EXPECT_TRUE(Quests().FindGroup(10)->Completed());
    ASSERT_TRUE(Quests().FindGroup(30));
    EXPECT_THAT(QuestIds(30), ElementsAre(31));

    Restart();
    // Quest 12 is still in the table, yet the load must not bring back a quest that was claimed
    // and removed.
    EXPECT_THAT(QuestIds(10), ElementsAre(11, 13));
    EXPECT_TRUE(Quest(13)->Claimed());
    EXPECT_THAT(QuestIds(30), ElementsAre(31));
}

TEST_F(QuestsTest, QuestsAndGroupsThatTheTablesDropGoQuietly) {
    Boot();
    ASSERT_TRUE(Quests().FindGroup(20));
    QJsonObject tables = Json::Parse(kQuests).toObject();
    // Filters one array of the table. toArray returns a copy, so the kept entries have to be
    // written back under their key.
    const auto without = [&](const QString& key, auto dropped) {
        QJsonArray kept;
        for (const QJsonValue entry : tables[key].toArray()) {
            if (!dropped(entry.toObject()))
                kept.append(entry);
        }
        tables[key] = kept;
    };
    without("groups", [](const QJsonObject& group) { return group["id"] == 20; });
    without("datas",
            [](const QJsonObject& quest) { return quest["groupId"] == 20 || quest["id"] == 12; });
    OverrideSettings("QuestAsset", tables);
    Restart();

    EXPECT_FALSE(Quests().FindGroup(20));
    EXPECT_FALSE(Quest(21));
    EXPECT_FALSE(Quest(12));
    EXPECT_TRUE(Quest(11));
    // A definition taken out of the table is an expected change, so the load leaves no message
    // about it.
    EXPECT_FALSE(log.Contains("Dropped")) << log.Lines().join('\n').toStdString();
}

TEST_F(QuestsTest, AStatQuestReadFromTheSaveStillFollowsItsStat) {
    Boot();
    Sail(2);
    Claim(11);
    Restart();
    // Quest 13 became active through the claim of 11 and was then loaded from the save, so the
    // load has to connect it to its stat again.
    UserData::SetStat(40, 2);
    EXPECT_EQ(Quest(13)->Progress().value, 2);
    UserData::SetStat(40, 1);
    // The stat falls to 1, but the progress keeps the 2 it had reached.
    EXPECT_EQ(Quest(13)->Progress().value, 2);
}

TEST_F(QuestsTest, GroupsRenewOnCompletionAndARemovedGroupStaysEmpty) {
    Boot();
    Sail();
    // Keeps the old quests in hand, since the last claim renews the group and replaces them during
    // the loop.
    const auto first = Quests().FindByGroup(25);
    ASSERT_THAT(first, SizeIs(3));
    for (const auto& quest : first)
        UserQuest::DoClaim(quest);
    // Three quests went in and two come out, one for each slot.
    EXPECT_THAT(SlotsOf(25), ElementsAre(1, 2));
    EXPECT_FALSE(Quests().FindGroup(25)->Completed());
    EXPECT_NE(Quests().FindByGroup(25), first);

    // The first 30 activates the group, the second finds it active already, and 99 has no
    // definition. The bad entries are logged and do not undo the good one.
    Quests().ActiveNewGroups({30, 30, 99});
    EXPECT_TRUE(log.Contains("Can not active quest group id 30 because group already active!"));
    EXPECT_TRUE(log.Contains("Can not active quest group id 99 because group id not exists!"));
    // Quest 31 was not there for the first sail, so it needs one of its own.
    Sail();
    Claim(31);
    EXPECT_EQ(Coins(), 8);
    // The group's record stays behind, marked as removed and without quests, and the restart keeps
    // it that way.
    EXPECT_TRUE(Quests().FindGroup(30)->Removed());
    EXPECT_THAT(QuestIds(30), SizeIs(0));
    Restart();
    EXPECT_THAT(QuestIds(30), SizeIs(0));
}

TEST_F(QuestsTest, AnAutomaticClaimGivesPointsOnly) {
    Boot();
    Sail();
    EXPECT_TRUE(Quest(41)->Claimed());
    EXPECT_EQ(Quests().FindGroup(40)->Point(), 5);
    // The 100 coins of quest 41 are left out; the claim brings just its 5 points.
    EXPECT_EQ(Coins(), 0);
    // Quest 42 counts claims in group 10, and this one was made in group 40.
    EXPECT_EQ(Quest(42)->Progress().value, 0);
}

TEST_F(QuestsTest, AnotherInstallationGetsProgressClaimsPointsAndDeadlinesFromTheCloud) {
    Boot();
    Sail(2);
    Claim(11);
    Claim(12);
    // The quests and the deadline are noted before the switch, because the second installation
    // must take over this draw and not make its own.
    const std::vector<int> daily = QuestIds(20);
    const QDateTime deadline = Quests().FindGroup(20)->RefreshTime().LocalTime();

    SwitchInstallation("second");
    Boot();
    EXPECT_TRUE(Quest(11)->Claimed());
    EXPECT_EQ(Quest(11)->Progress().value, 2);
    EXPECT_FALSE(Quest(12));
    // 10 points each from quests 11 and 12, whose rewards of 1 and 2 coins make the 3 below.
    EXPECT_EQ(Quests().FindGroup(10)->Point(), 20);
    EXPECT_EQ(QuestIds(20), daily);
    EXPECT_EQ(Quests().FindGroup(20)->RefreshTime().LocalTime(), deadline);
    EXPECT_EQ(Coins(), 3);
}

TEST_F(QuestsTest, TheProgressDrawerKeepsTenQuestsWaitingAndDropsTheRest) {
    // Ten entries for the same quest fill the waiting list, which takes duplicates.
    const std::vector<QuestPtr> ten(10, Quest(11));
    QuestProgressDrawer::Open(ten);
    EXPECT_TRUE(log.Contains("QuestProgress does not configured!!"));
    QuestProgressDrawer::Open({Quest(12)});
    EXPECT_FALSE(log.Contains("PendingQuests reaches capacity"));
    // One more quest after the ten passes without the message; the next one brings it.
    QuestProgressDrawer::Open({Quest(12)});
    EXPECT_TRUE(log.Contains("PendingQuests reaches capacity (10)"));
}

} // namespace
} // namespace zemko::test
