/*
 * Runs the leaderboard and wheel views, made from QML text, against real records and a local
 * service router. Make loads a view and runs two frames, so scores, canned answers and balances
 * that a view reads at its start must be in place before it. The tests then wait with Eventually
 * for an event or a visible state, and count requests to tell a load from a cached answer.
 */
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"
#include "framework/features/gacha/ui_spin.h"
#include "framework/features/leaderboard/rank_up_anim_controller.h"
#include "tests/support/data/records_test.h"
#include "tests/support/services/services_test.h"
#include "tests/support/ui_test.h"

namespace zemko::test {
namespace {

// The QML texts below repeat this name as their leaderboardId, so the two must change together.
constexpr auto kBoard = "views";

class FeatureViewsTest : public WithRecords<WithServices<UiTest>> {
protected:
    // Five spins at once cost 10 * 5 * 0.8 = 40. The wheel has a single prize, 3 of the currency
    // it costs, so the balance after a spin does not depend on the draw.
    FeatureViewsTest() {
        UseProfile(R"({"leaderboardUrl": "{local}"})");
        OverrideSettings("GatchaAsset", R"({"spins": [{"id": 1, "freePerDay": false,
            "cost": {"currencyId": 1002, "value": 10}, "multiSpin": 5, "multiSpinDiscount": 0.8,
            "spinItems": [{"id": 1, "reward": {"currencies": [{"contentId": 1002, "amount": 3}]}}]}]})");
    }

    // The user id is "me" because the canned rows below name the own row that way.
    void OnRuntimeStarted() override {
        WithRecords<WithServices<UiTest>>::OnRuntimeStarted();
        LocalData::Register<UserGatcha>();
        UserData::SetUserId("me");
    }

    // Counts requests that have arrived, even while their answers are still held back.
    int Sent(const QString& action) {
        return static_cast<int>(Services().router.Requests("/leaderboard/" + action).size());
    }

    template <class T>
    T* Make(const QByteArray& qml) {
        // The cast gives null when the root of the QML text is not a T.
        auto* made = qobject_cast<T*>(Load("import Vela.Features\n" + qml));
        Frames(2);
        return made;
    }
};

TEST_F(FeatureViewsTest, TheOwnRowLoadsOnceAndShowsOnlyTheNewestSpan) {
    Await(Leaderboard::SubmitScoreAsync(kBoard, 700));
    auto* own = Make<UIMyLeaderboardRecord>(R"(UIMyLeaderboardRecordLayout {
        leaderboardId: "views"; timeSpan: 3; width: 320 })");
    ASSERT_TRUE(Eventually([&] { return own->isVisible() && own->Rank() > 0; }));
    Frames(10);
    // Showing itself enabled it again; that pass loaded nothing.
    EXPECT_EQ(Sent("center"), 1);

    // Hidden, it still follows its period; an answer for the period before is dropped.
    Services().router.Override(
        "/leaderboard/center",
        {.body = R"({"code": 0, "scores": [{"userId": "me", "rank": 99, "value": 1}]})",
         .delay = std::chrono::milliseconds(400),
         .times = 1});
    own->setVisible(false);
    own->SetTimeSpan(LeaderboardTimespan::Daily);
    // The daily request must use up the one canned answer before the period changes again, or the
    // weekly request could be the one to get rank 99.
    ASSERT_TRUE(Eventually([&] { return Sent("center") == 2; }));
    own->SetTimeSpan(LeaderboardTimespan::Weekly);
    ASSERT_TRUE(Eventually([&] { return own->isVisible(); }));
    const int weekly = own->Rank();
    EXPECT_NE(weekly, 99);
    // An advance first waits for the late answer under way.
    Advance(0.1);
    EXPECT_EQ(own->Rank(), weekly);
    // One request for each period shown: the first one, daily and weekly.
    EXPECT_EQ(Sent("center"), 3);
}

TEST_F(FeatureViewsTest, ARangeListWithoutBoundsAsksNothing) {
    auto* range = Make<UIRangeLeaderboardOSA>(R"(UIRangeLeaderboardOSALayout {
        leaderboardId: "views"; width: 320; height: 300 })");
    int loads = 0;
    range->OnScoresPreLoad.Add(range, [&] { ++loads; });
    // Without bounds the reload still completes, but it raises no preload event and sends no
    // request.
    Await(range->ReloadScores());
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(Sent("range-scores"), 0);

    // Setting the bounds starts the load by itself; no ReloadScores is needed after it.
    range->SetScoreRange(500, 50000, true);
    ASSERT_TRUE(Eventually([&] { return range->Rows()->Count() == 25; }));
    EXPECT_EQ(loads, 1);
}

TEST_F(FeatureViewsTest, AClimbWithoutBothPlacesOnThePageHidesThePanel) {
    // These three steps make a climb: a first score, a read that records its rank, and a higher
    // score. The second submission drops the cached score but keeps the last rank, which gives the
    // panel an old place to compare with.
    Await(Leaderboard::SubmitScoreAsync(kBoard, 600));
    Await(Leaderboard::LoadMyScore(kBoard, LeaderboardTimespan::Daily));
    Await(Leaderboard::SubmitScoreAsync(kBoard, 900));
    // A page that holds neither the new rank nor the old one.
    Services().router.Override(
        "/leaderboard/scores",
        {.body = R"({"code": 0, "scores": [{"userId": "x", "rank": 500}]})"});
    auto* panel = Make<RankUpAnimController>(R"(RankUpAnimControllerLayout {
        leaderboardId: "views"; timeSpan: 1; width: 340 })");
    int ready = 0;
    panel->OnReadyDone.Add(panel, [&] { ++ready; });
    // Ready is reported even when there is no climb to show, so whoever waits for it can go on.
    ASSERT_TRUE(Eventually([&] { return ready == 1; }));
    EXPECT_FALSE(panel->HaveRankUp);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(FeatureViewsTest, AHeldBackClimbPlaysOnceWhenAsked) {
    Await(Leaderboard::SubmitScoreAsync(kBoard, 600));
    Await(Leaderboard::LoadMyScore(kBoard, LeaderboardTimespan::Daily));
    Await(Leaderboard::SubmitScoreAsync(kBoard, 900));
    auto* panel = Make<RankUpAnimController>(R"(RankUpAnimControllerLayout {
        leaderboardId: "views"; timeSpan: 1; width: 340; manualPlay: true; startDelay: 0 })");
    int starts = 0;
    panel->OnStart.Add(panel, [&] { ++starts; });
    ASSERT_TRUE(Eventually([&] { return panel->HaveRankUp; }));
    // With startDelay at 0, manualPlay is what holds the start back. Three seconds pass and the
    // climb is still pending.
    Advance(3);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(panel->Pending());
    panel->PlayRankUpAnimation();
    // The second call finds nothing left waiting, so it must not start the animation again.
    panel->PlayRankUpAnimation();
    Advance(3);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(panel->Pending());
}

TEST_F(FeatureViewsTest, AShortClimbNearTheTopShiftsTheRowsBetween) {
    Await(Leaderboard::SubmitScoreAsync(kBoard, 600));
    QJsonArray rows;
    // Gives p1, me, p3, p4 and p5 at ranks 1 to 5, with values from 99 down to 95.
    for (int rank = 1; rank <= 5; ++rank)
        rows.append(QJsonObject{{"userId", rank == 2 ? "me" : QString("p%1").arg(rank)},
                                {"rank", rank},
                                {"value", 100 - rank}});
    Services().router.Override(
        "/leaderboard/scores",
        {.body = QJsonDocument(QJsonObject{{"code", 0}, {"scores", rows}}).toJson()});
    auto* panel = Make<RankUpAnimController>(R"(RankUpAnimControllerLayout {
        leaderboardId: "views"; timeSpan: 1; width: 340
        testModeEnabled: true; fakeRank: 2; offset: 5; enableLog: false })");
    int steps = 0;
    int ended = 0;
    panel->OnRankStep.Add(panel, [&] { ++steps; });
    panel->OnEnded.Add(panel, [&] { ++ended; });
    ASSERT_TRUE(Eventually([&] { return ended == 1; }));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(panel->property("lastRank").toInt(), 4);
    auto* list = FindInTree<UILeaderboardRankUpOSA>(panel).at(0);
    const double step = list->RowSize() + list->Spacing();
    // Rank 2 is one row below the top, so the own row ends one row height plus one spacing down.
    EXPECT_DOUBLE_EQ(panel->property("myScoreY").toDouble(), step);
    // The two rows that the user passed have moved down a place and show their new ranks.
    std::map<int, std::pair<double, int>> shown;
    // Keyed by item index, so the order of the holders does not matter. An index without a holder
    // would read as 0.0 and rank 0 and fail its check below.
    for (LeaderboardViewHolder* holder : list->Holders())
        shown[holder->ItemIndex()] = {holder->property("shiftY").toDouble(), holder->UI()->Rank()};
    // Item 1 moved down by one step lies in third place and shows rank 3; item 2 lies fourth and
    // shows 4. Item 0 is above the climb and stays where it was.
    EXPECT_EQ(shown[1], std::pair(step, 3));
    EXPECT_EQ(shown[2], std::pair(step, 4));
    EXPECT_EQ(shown[0], std::pair(0.0, 1));
}

TEST_F(FeatureViewsTest, AWheelWithoutRotatorTakesNothingAndAMultiSpinIsDiscounted) {
    // The login gives the records their current wheel, which the views then spin.
    UserGatcha::Ins().UpdateNewDayLogin();
    UserCurrency::Get(1002)->AddValue(100);
    auto* wheel = Make<UISpin>(R"(UISpin {
        price: UIPriceLayout {}
        multiSpinPrice: UIPriceLayout {}
        UISpinItemLayout { width: 100; height: 100 } })");
    wheel->Spin();
    EXPECT_EQ(UserCurrency::Get(1002)->Value(), 100);

    auto* withRotator = Make<UISpin>(R"(UISpin {
        id: spinner
        rotator: spinner
        rotateDuration: 1
        delayPerSpin: 0.5
        price: UIPriceLayout {}
        multiSpinPrice: UIPriceLayout {}
        UISpinItemLayout { width: 100; height: 100 } })");
    int stops = 0;
    withRotator->onSpinStop.Add(withRotator, [&](UISpinItem&) { ++stops; });
    withRotator->MultiSpin();
    // The price is taken at once, 100 - 40 = 60, before a stop has paid a prize.
    EXPECT_EQ(UserCurrency::Get(1002)->Value(), 60);
    ASSERT_TRUE(Eventually([&] { return stops == 5; }));
    // More time passes to show that no sixth stop follows.
    Advance(5);
    EXPECT_EQ(stops, 5);
    EXPECT_EQ(UserCurrency::Get(1002)->Value(), 60 + 5 * 3);
}

} // namespace
} // namespace zemko::test
