/*
 * Exercises progress tracks, where each step may carry a free and a premium reward that is first
 * unlocked and then claimed. Steps are unlocked directly through UserProgress and not by raising a
 * stat, so the requireValue numbers play no part in the checks. Premium steps can wait for a claim
 * only after UnlockPremium(). The later tests reload the record under another table and pass it
 * through the cloud document to a second device.
 */
#include "framework/data/records/user_currency.h"
#include "framework/features/tracks/user_progress.h"
#include "tests/support/data/records_test.h"
#include "tests/support/services/services_test.h"

namespace zemko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The steps cover the three cases: step 1 has only a free reward, step 2 only a premium one, and
// step 3 both.
constexpr auto kTable = R"({"groups": [
    {"id": 70, "type": "Active", "premiumStatId": 71, "progresses": [
        {"id": 1, "requireValue": 10, "reward": {"currencies": [{"contentId": 1002, "amount": 5}]}},
        {"id": 2, "requireValue": 20, "premiumReward": {"currencies": [{"contentId": 1002, "amount": 50}]}},
        {"id": 3, "requireValue": 30, "reward": {"currencies": [{"contentId": 1002, "amount": 7}]},
         "premiumReward": {"currencies": [{"contentId": 1002, "amount": 70}]}}]},
    {"id": 80, "type": "Active", "progresses": []}]})";

class ProgressTest : public WithRecords<ServicesTest> {
protected:
    ProgressTest() {
        UseProfile(R"({"authenticateUser": true, "storeRemoteData": true})");
        OverrideSettings("StatProgressAsset", kTable);
        OverrideSettings("UserPropertyAsset", R"({"properties": {"stats": [
            {"id": 70, "progressType": "Active"}, {"id": 71}, {"id": 80}]}})");
    }

    void OnRuntimeStarted() override {
        WithRecords::OnRuntimeStarted();
        LocalData::Register<UserProgress>();
    }

    static UserProgress& Tracks() { return UserProgress::Ins(); }
    static StatProgressGroup& Road() { return *Tracks().FindGroup(70); }
    static const ProgressDetail* Step(int id) {
        return StatProgressAsset::Ins().FindGroup(70)->Find(id);
    }
    static double Coins() { return UserCurrency::Get("Coin")->Value(); }
};

TEST_F(ProgressTest, EachSideOfAStepWaitsOnceAndIsClaimedOnce) {
    int unlocked = 0;
    int notified = 0;
    Tracks().onUnlocked.Add(nullptr, [&](StatProgressGroup&) { ++unlocked; });
    Tracks().Subscribe(
        "70", nullptr, [&](BaseUserData&) { ++notified; }, false);
    for (const int id : {1, 2, 3})
        Tracks().UnlockProgress(70, Step(id));
    Tracks().UnlockProgress(70, Step(1));
    // Step 2 has only a premium reward.
    EXPECT_THAT(Road().CanClaims(), ElementsAre(1, 3));
    // Four calls raise two events: step 2 has nothing on the free side, and step 1 was already
    // waiting the second time.
    EXPECT_EQ(unlocked, 2);

    // The premium pass is not open yet, so these unlocks are dropped and not kept for later; the
    // same steps have to be unlocked again below.
    Tracks().UnlockProgresses(70, {Step(2), Step(3)}, true);
    EXPECT_THAT(Road().PremiumCanClaims(), IsEmpty());
    EXPECT_TRUE(Tracks().UnlockPremium(70));
    EXPECT_FALSE(Tracks().UnlockPremium(70));
    // Both counters restart so that the next batch is measured alone. It adds steps 2 and 3 but
    // raises one event and one notification.
    notified = unlocked = 0;
    Tracks().UnlockProgresses(70, {Step(1), Step(2), Step(3)}, true);
    EXPECT_THAT(Road().PremiumCanClaims(), ElementsAre(2, 3));
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(notified, 1);

    Tracks().ClaimReward(70, Step(3), true);
    Tracks().ClaimReward(70, Step(3), true);
    Tracks().ClaimReward(70, Step(1), false);
    // 70 for the premium side of step 3, paid once despite two calls, and 5 for the free side of
    // step 1.
    EXPECT_EQ(Coins(), 75);
    EXPECT_THAT(Road().CanClaims(), ElementsAre(3));
    EXPECT_THAT(Road().PremiumClaimeds(), ElementsAre(3));
    // Unlocking a step again must not revive a claimed reward: premium step 3 stays claimed and
    // only step 2 waits.
    Tracks().UnlockProgress(70, Step(3));
    EXPECT_THAT(Road().PremiumCanClaims(), ElementsAre(2));
}

TEST_F(ProgressTest, TheRecordFollowsTheTable) {
    Tracks().UnlockProgress(70, Step(1));
    Tracks().UnlockProgress(70, Step(3));

    // The new table drops group 80, adds group 90 and leaves group 70 without steps.
    OverrideSettings("StatProgressAsset", R"({"groups": [{"id": 70, "progresses": []},
                                                         {"id": 90, "progresses": []}]})");
    Restart();
    EXPECT_EQ(Tracks().FindGroup(80), nullptr);
    ASSERT_NE(Tracks().FindGroup(90), nullptr);
    // Groups follow the table, but the rewards already waiting in group 70 stay even though their
    // steps are gone.
    EXPECT_THAT(Road().CanClaims(), ElementsAre(1, 3));
}

TEST_F(ProgressTest, TheCloudGetsTheRealStateAndAResetEmptiesBothSides) {
    const QString userId = SignInAnonymously();
    // These changes happen before an updater exists, so the document can only have them if joining
    // uploads the current state.
    Tracks().UnlockProgress(70, Step(1));
    Tracks().UnlockPremium(70);
    Tracks().UnlockProgresses(70, {Step(2)}, true);
    Tracks().ClaimReward(70, Step(1), false);
    const auto join = [&] {
        Tracks().CreateRemoteUpdater();
        return FetchDocument(userId);
    };
    const auto document = join();
    const RemoteProgressGroup& entry = document->Progresses->at(70);
    EXPECT_TRUE(entry.PremiumUnlocked);
    EXPECT_THAT(entry.Claimeds, ElementsAre(1));
    EXPECT_THAT(entry.PremiumCanClaims, ElementsAre(2));
    RemoteDataManager::Update();
    Advance(1);

    // From here the test acts as a second device: nothing is left locally, and the join has to
    // restore the group from the document.
    RemoteDataManager::CleanUp();
    LocalData::DeleteAll();
    join();
    EXPECT_TRUE(Road().PaidPremium());
    EXPECT_THAT(Road().Claimeds(), ElementsAre(1));
    EXPECT_THAT(Road().PremiumCanClaims(), ElementsAre(2));

    Tracks().ResetGroup(70);
    // The entry is looked up again because CleanUp() ended the earlier remote state, and this
    // device fetched its own document.
    const RemoteProgressGroup& reset =
        RemoteDataManager::Find<FirestoreUserData>()->Progresses->at(70);
    // The reset reaches the document too, and it closes the premium pass as well as emptying the
    // lists.
    EXPECT_FALSE(reset.PremiumUnlocked);
    EXPECT_THAT(reset.PremiumCanClaims, IsEmpty());
    EXPECT_THAT(reset.Claimeds, IsEmpty());
}

} // namespace
} // namespace zemko::test
