/*
 * Checks how a prize wheel and a board of boxes take turns, are saved and draw their prizes.
 * UpdateNewDayLogin decides which of the two is on offer, so it has to run before a test reads
 * either; the other one is then empty. A changed table takes effect through Restart, which loads
 * the records again.
 */
#include "framework/features/gacha/user_gatcha.h"
#include "platform/engine/clock.h"
#include "tests/support/data/records_test.h"

namespace zemko::test {
namespace {

// The durations count days. Wheel 1 brings a free spin each day and wheel 2 does not; boxes 1 to 3
// weigh 0, while the others leave their weight to the default.
constexpr auto kTable = R"({
    "spinDuration": 4, "luckyBoxDuration": 2,
    "spins": [
        {"id": 1, "freePerDay": true, "spinItems": [{"id": 11}]},
        {"id": 2, "freePerDay": false, "spinItems": [{"id": 21}]}],
    "luckyBoxes": [
        {"id": 5, "boxes": [{"id": 1, "weight": 0}, {"id": 2, "weight": 0}, {"id": 3, "weight": 0},
                            {"id": 4}, {"id": 5}, {"id": 6}, {"id": 7}, {"id": 8}, {"id": 9}]}]})";

class GatchaTest : public RecordsTest {
protected:
    GatchaTest() { OverrideSettings("GatchaAsset", kTable); }

    void OnRuntimeStarted() override {
        RecordsTest::OnRuntimeStarted();
        LocalData::Register<UserGatcha>();
    }

    static UserGatcha& Gatcha() { return UserGatcha::Ins(); }
    // Counts from the date the clock shows now, not from the start of the test, so steps add up.
    static QDateTime Midnight(int days) {
        return Clock::Ins().Now().date().addDays(days).startOfDay();
    }
    /// To the first moment of a later day, and its first login.
    void NextDay(int days = 1) {
        Clock::Ins().SetNow(Midnight(days).addSecs(60));
        Gatcha().UpdateNewDayLogin();
    }
};

TEST_F(GatchaTest, PeriodsAlternateBetweenTheWheelAndTheBoard) {
    Gatcha().UpdateNewDayLogin();
    ASSERT_TRUE(Gatcha().Spin());
    EXPECT_FALSE(Gatcha().LuckyBoxes());
    EXPECT_FALSE(Gatcha().Spin()->FreeSpin());
    EXPECT_EQ(Gatcha().EndTime(), Midnight(4));
    // Either wheel may be drawn, so the later checks go by the id that came up.
    const int firstWheel = Gatcha().Spin()->Id();

    // Within the period a new day brings the free spin back, where the wheel has one.
    NextDay();
    EXPECT_EQ(Gatcha().Spin()->Id(), firstWheel);
    EXPECT_EQ(Gatcha().Spin()->FreeSpin(), firstWheel == 1);

    // One day has passed already, so three more reach day 4, where the wheel's period ends. The
    // board then runs for two days from there.
    NextDay(3);
    EXPECT_FALSE(Gatcha().Spin());
    ASSERT_TRUE(Gatcha().LuckyBoxes());
    EXPECT_EQ(Gatcha().LuckyBoxes()->Boxes().size(), 9u);
    EXPECT_EQ(Gatcha().EndTime(), Midnight(2));

    NextDay(2);
    ASSERT_TRUE(Gatcha().Spin());
    EXPECT_FALSE(Gatcha().LuckyBoxes());
}

TEST_F(GatchaTest, AKindWithoutDefinitionsGivesItsTurnToTheOther) {
    OverrideSettings("GatchaAsset", R"({"spins": [], "luckyBoxes": [{"id": 5}]})");
    Restart();
    Gatcha().UpdateNewDayLogin();
    EXPECT_FALSE(Gatcha().Spin());
    ASSERT_TRUE(Gatcha().LuckyBoxes());
    EXPECT_EQ(Gatcha().LuckyBoxes()->Id(), 5);
}

TEST_F(GatchaTest, ASavedWheelWhoseDefinitionIsGoneIsDroppedAtLoad) {
    Gatcha().UpdateNewDayLogin();
    const int wheel = Gatcha().Spin()->Id();
    Gatcha().Spin()->AddPoint(3);
    Gatcha().Save();
    Restart();
    EXPECT_EQ(Gatcha().Spin()->Point(), 3);

    OverrideSettings("GatchaAsset",
                     wheel == 1 ? R"({"spins": [{"id": 2}]})" : R"({"spins": [{"id": 1}]})");
    Restart();
    // No login follows the restart, so nothing draws a new wheel in place of the dropped one.
    EXPECT_FALSE(Gatcha().Spin());
}

TEST_F(GatchaTest, PointsNeverFallBelowZeroAndAClaimCountsOnce) {
    Gatcha().UpdateNewDayLogin();
    Spin& wheel = *Gatcha().Spin();
    std::vector<int> claimed;
    Gatcha().onPointRewardClaimed.Add(nullptr,
                                      [&](const Spin&, int point) { claimed.push_back(point); });
    wheel.AddPoint(2);
    // 2 - 5 would give -3; the points stop at 0 instead.
    wheel.AddPoint(-5);
    EXPECT_EQ(wheel.Point(), 0);
    wheel.DoClaim(10);
    wheel.DoClaim(10);
    EXPECT_EQ(claimed, std::vector{10});
    EXPECT_FALSE(wheel.CanClaim(10));
    // The wheel has 0 points here, so CanClaim tells whether a reward was claimed before, not
    // whether its points are reached.
    EXPECT_TRUE(wheel.CanClaim(20));
}

TEST_F(GatchaTest, BoxesDrawEveryPrizeOnceAndWeightZeroDrawsInOrder) {
    // With no wheels the board comes at the first login. The override names just the spins, so the
    // boxes of kTable stay.
    OverrideSettings("GatchaAsset", R"({"spins": []})");
    Restart();
    Gatcha().UpdateNewDayLogin();
    ASSERT_TRUE(Gatcha().LuckyBoxes());
    LuckyBoxes& board = *Gatcha().LuckyBoxes();
    std::vector<int> drawn;
    for (const LuckyBoxPtr& box : board.Boxes()) {
        // The caller chooses the box and the weights choose the prize; SetBoxOpened joins the two,
        // and Config then gives that prize.
        const LuckyBoxConfig* prize = board.OpenRandomBox();
        ASSERT_TRUE(prize);
        board.SetBoxOpened(*box, *prize);
        drawn.push_back(box->Config()->id);
    }
    // Nothing outweighs a weight of 0 until only those are left, and they come in order.
    EXPECT_THAT(std::vector(drawn.begin() + 6, drawn.end()), testing::ElementsAre(1, 2, 3));
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(board.HasClosedBox());
    EXPECT_EQ(board.OpenRandomBox(), nullptr);
}

TEST_F(GatchaTest, DrawsFollowTheirWeights) {
    SpinItemConfig rare;
    rare.weight = 1;
    SpinItemConfig common;
    common.weight = 99;
    int rareDraws = 0;
    for (int draw = 0; draw < 2000; ++draw)
        rareDraws += DrawByWeight(std::vector<const SpinItemConfig*>{&common, &rare}) == &rare;
    // A weight of 1 in 100 gives about 20 of 2000 draws, with a standard deviation near 4.4, so
    // the limits leave room for chance.
    EXPECT_GT(rareDraws, 5);
    EXPECT_LT(rareDraws, 60);
}

} // namespace
} // namespace zemko::test
