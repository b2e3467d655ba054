/*
 * Exercises the season pass: a stat feeds experience, experience completes levels, and completed
 * levels leave rewards to claim. UpdateSeason() has to run before experience counts, and the tests
 * then drive the pass through UserData stats and check it through UserArena and the coin balance.
 * The later tests number the seasons from the cloud and hand a season over to a second device.
 */
#include "framework/data/records/user_currency.h"
#include "framework/features/tracks/user_arena.h"
#include "tests/support/data/records_test.h"
#include "tests/support/services/services_test.h"

namespace zemko::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Each requireValue is the cost of that level alone, not a running total. Level 4 is left out on
// purpose for the tests, and the levels differ in which rewards they carry. The season lasts 10
// days.
constexpr auto kTable = R"({
    "requireStatId": 70, "premiumStatId": 71, "leagueStatId": 72, "seasonDuration": 10,
    "leagues": [{"league": 1, "statValue": 1, "reward": {"currencies": [{"contentId": 1004, "amount": 7}]}}],
    "levels": [
        {"level": 1, "requireValue": 100, "reward": {"currencies": [{"contentId": 1002, "amount": 1}]},
         "premiumReward": {"currencies": [{"contentId": 1002, "amount": 10}]}},
        {"level": 2, "requireValue": 200, "reward": {"currencies": [{"contentId": 1002, "amount": 2}]}},
        {"level": 3, "requireValue": 300, "reward": {"currencies": [{"contentId": 1002, "amount": 3}]}},
        {"level": 5, "requireValue": 100}],
    "finalLevel": {"level": 6, "requireValue": 50, "reward": {"currencies": [{"contentId": 1002, "amount": 100}]}}})";

class ArenaTest : public WithRecords<ServicesTest> {
protected:
    ArenaTest() {
        UseProfile(R"({"authenticateUser": true, "storeRemoteData": true})");
        OverrideSettings("ArenaAsset", kTable);
        OverrideSettings("UserPropertyAsset",
                         R"({"properties": {"stats": [{"id": 70}, {"id": 71}, {"id": 72}]}})");
    }

    void OnRuntimeStarted() override {
        WithRecords::OnRuntimeStarted();
        LocalData::Register<UserArena>();
    }

    static UserArena& Arena() { return UserArena::Ins(); }
    static void Gain(int amount) { UserData::AddStat(70, amount); }
    static double Coins() { return UserCurrency::Get("Coin")->Value(); }
    // Tries levels 1 to 6, up to the final one, and so includes level 4, which has no row.
    static QList<int> Claims(bool premium) {
        QList<int> levels;
        for (int level = 1; level <= 6; ++level) {
            if (Arena().CanClaimReward(level, premium))
                levels << level;
        }
        return levels;
    }
};

TEST_F(ArenaTest, ExperienceLeavesLevelsBehindAndAFallingStatTakesNothing) {
    Gain(50);
    EXPECT_EQ(Arena().Level(), -1);
    Await(Arena().UpdateSeason());
    EXPECT_EQ(Arena().Season(), 1);
    // Starting a season sets the stat back to 0, so the 50 gained before it are not carried over.
    EXPECT_EQ(UserData::Stat(70).AsInt(), 0);
    EXPECT_GT(Arena().LastSeconds(), 9 * 24 * 3600);

    // 300 pays for levels 1 and 2 (100 + 200) and leaves 0 towards level 3. The current level is
    // not claimable, only those completed.
    Gain(300);
    EXPECT_EQ(Arena().Level(), 3);
    EXPECT_EQ(Arena().EXP(), 0);
    EXPECT_THAT(Claims(false), ElementsAre(1, 2));

    // The stat falls from 300 to 100 without taking experience away. The next gain counts from the
    // new value, so 150 - 100 gives 50.
    UserData::SetStat(70, 100);
    EXPECT_EQ(Arena().EXP(), 0);
    Gain(50);
    EXPECT_EQ(Arena().EXP(), 50);

    Arena().ClaimReward(1, false);
    // The repeated claim pays nothing, so the balance stays at 1 coin.
    Arena().ClaimReward(1, false);
    EXPECT_EQ(Coins(), 1);
    EXPECT_THAT(Claims(false), ElementsAre(2));
    EXPECT_TRUE(Arena().HaveRewardCanClaim());
}

TEST_F(ArenaTest, ALatePremiumPassOpensTheKnownLevelsLeftBehind) {
    Await(Arena().UpdateSeason());
    // Level 4 has no row: it is passed through, and must not wait for a claim.
    UserData::SetStat(70, 600);
    EXPECT_EQ(Arena().Level(), 4);
    Gain(100);
    // The extra 100 does not move the pass beyond the gap, and Require() gives the 50 of the final
    // level.
    EXPECT_EQ(Arena().Level(), 4);
    EXPECT_EQ(Arena().Require(), 50);

    UserData::SetStat(71, 1);
    EXPECT_TRUE(Arena().PaidPremium());
    // Levels 2 and 3 have no premium reward but can still be claimed on that side. They pay
    // nothing, so premium adds only the 10 of level 1.
    EXPECT_THAT(Claims(true), ElementsAre(1, 2, 3));
    for (const int level : {1, 2, 3}) {
        Arena().ClaimReward(level, true);
        Arena().ClaimReward(level, false);
    }
    EXPECT_EQ(Coins(), 10 + 1 + 2 + 3);
    EXPECT_FALSE(Arena().HaveRewardCanClaim());
}

TEST_F(ArenaTest, TheFinalRewardComesBackWithEachFullMeasure) {
    QJsonObject table = Json::Parse(kTable).toObject();
    QJsonArray levels = table["levels"].toArray();
    // Index 3 lies between levels 3 and 5, which closes the gap so that the final level can be
    // reached.
    levels.insert(3, QJsonObject{{"level", 4}, {"requireValue", 10}});
    table["levels"] = levels;
    OverrideSettings("ArenaAsset", table);
    Restart();
    Await(Arena().UpdateSeason());
    // The first five terms complete levels 1 to 5, and the last 40 fall 10 short of the final
    // level's 50.
    Gain(100 + 200 + 300 + 10 + 100 + 40);
    ASSERT_EQ(Arena().Level(), 6);
    EXPECT_FALSE(Arena().CanClaimFinalReward());
    Gain(10);
    ASSERT_TRUE(Arena().CanClaimFinalReward());
    Arena().ClaimFinalReward();
    // The first claim used up the full measure and moved the level to 7, so this one pays nothing.
    // Another 50 would be needed.
    Arena().ClaimFinalReward();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Arena().Level(), 7);
    EXPECT_EQ(Arena().EXP(), 0);
    EXPECT_TRUE(Arena().IsMaxLevel());
    EXPECT_EQ(Arena().Require(), 50);
}

TEST_F(ArenaTest, TheCloudNumbersTheSeasonsAndTheLeagueRewardFollowsThem) {
    UseProfile(R"({"authenticateUser": true, "storeRemoteData": true, "syncArena": true})");
    Restart();
    SignInAnonymously();
    Await(Arena().UpdateSeason());
    const int first = Arena().Season();
    // The number is given by the cloud, so the test compares with the first one and assumes no
    // fixed value.
    EXPECT_GT(first, 0);
    EXPECT_FALSE(Arena().CanClaimLeagueReward());

    const double left = Arena().LastSeconds();
    // Advance() alone neither starts a new season nor shortens the one the cloud reports; the loop
    // below moves the clock of the services for that.
    Advance(60);
    Await(Arena().UpdateSeason());
    EXPECT_EQ(Arena().Season(), first);
    EXPECT_NEAR(Arena().LastSeconds(), left, 2);

    // League 1 has a row and league 5 has none, which reads as -1.
    for (const auto& [league, expected] : {std::pair{1, 1}, {5, -1}}) {
        UserData::SetStat(72, league);
        Services().clock.Advance(31 * 24h);
        Await(Arena().UpdateSeason());
        EXPECT_EQ(Arena().LeagueReward(), expected);
    }
    // Each pass skips 31 days, more than three season lengths, yet the number rises by one per
    // update.
    EXPECT_EQ(Arena().Season(), first + 2);
}

TEST_F(ArenaTest, AnotherDeviceTakesTheSeasonFromTheCloudEvenOnePlayedBeforeIt) {
    const QString userId = SignInAnonymously();
    Await(Arena().UpdateSeason());
    // 120 completes level 1 and leaves 20 towards level 2, all before an updater exists. Joining
    // must therefore upload the season as it stands.
    Gain(120);
    UserData::SetStat(71, 1);
    const auto join = [&] {
        Arena().CreateRemoteUpdater();
        return FetchDocument(userId);
    };
    const auto document = join();
    ASSERT_TRUE(document->Arena);
    EXPECT_EQ(document->Arena->Level, 2);
    Arena().ClaimReward(1, true);
    // Claiming takes the level off the list in the document, so the lists hold rewards still
    // waiting.
    EXPECT_THAT(document->Arena->PremiumClaims, IsEmpty());
    RemoteDataManager::Update();
    Advance(1);

    RemoteDataManager::CleanUp();
    LocalData::DeleteAll();
    join();
    EXPECT_EQ(Arena().Season(), 1);
    EXPECT_EQ(Arena().Level(), 2);
    EXPECT_EQ(Arena().EXP(), 20);
    EXPECT_TRUE(Arena().PaidPremium());
    // The free reward of level 1 is still open on the second device, while the premium one stays
    // claimed.
    EXPECT_THAT(Claims(false), ElementsAre(1));
    EXPECT_THAT(Claims(true), IsEmpty());
}

} // namespace
} // namespace zemko::test
