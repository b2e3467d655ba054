/*
 * Tests the leaderboard page against the local services: loading and paging the top list, and
 * submitting scores that play the climb. Requests are counted at the router to show what was
 * fetched and what came from the cache. The climb is followed through the events of
 * RankUpAnimController and compared with the ranks on screen.
 */
#include "examples/gallery/pages/leaderboard/leaderboard_demo.h"
#include "framework/data/records/user_data.h"
#include "framework/features/leaderboard/rank_up_anim_controller.h"
#include "platform/base/xxtea.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;

class LeaderboardJourney : public GalleryJourney {
protected:
    int Sent(const QString& action) {
        return static_cast<int>(Services().router.Requests("/leaderboard/" + action).size());
    }

    void ScrollToEnd(const QString& list) {
        // positionViewAtEnd is the list view's own method, reached by name. The two frames let the
        // view react to its new position, which is what makes the next page load.
        QMetaObject::invokeMethod(Find(list + "/leaderboardList"), "positionViewAtEnd");
        Frames(2);
    }
};

TEST_F(LeaderboardJourney, TheTopListLoadsOnceAndPagesThroughTheBoardWithoutRepeats) {
    OpenPage("Leaderboard");
    Click("topButton");
    auto* top = Find<UITopLeaderboardOSA>("UITopLeaderboardOSA");
    ASSERT_TRUE(Eventually([&] { return top->Rows()->Count() == 25; }));
    // Shown again, it answers from the cache.
    Click("centerButton");
    Click("topButton");
    Frames(5);
    EXPECT_EQ(Sent("top"), 1);
    Screenshot("gallery-leaderboard-top");

    // Rows grow 25, 50, 75, 100, which takes the three "more" requests checked below. Each round
    // waits for growth, so a scroll never runs ahead of its page.
    while (top->Rows()->Count() < 100) {
        const int count = top->Rows()->Count();
        ScrollToEnd("UITopLeaderboardOSA");
        ASSERT_TRUE(Eventually([&] { return top->Rows()->Count() > count; }));
    }
    // A scroll on the full board must send nothing, and ten frames give an unwanted fourth request
    // time to show.
    ScrollToEnd("UITopLeaderboardOSA");
    Frames(10);
    // Correct ranks alone could hide a user listed twice, so the ids are gathered in a set that
    // must also reach 100.
    QSet<QString> users;
    const auto& rows = top->Rows()->Scores();
    ASSERT_EQ(rows.size(), 100u);
    for (int index = 0; index < 100; ++index) {
        EXPECT_EQ(rows[index].Rank(), index + 1);
        users.insert(rows[index].UserId());
    }
    EXPECT_EQ(users.size(), 100);
    EXPECT_EQ(Sent("more"), 3);
    Screenshot("gallery-leaderboard-end");

    Click("centerButton");
    ASSERT_TRUE(Eventually([&] { return Find("UICenterLeaderboard")->property("count") == 7; }));
    Screenshot("gallery-leaderboard-centre");
}

TEST_F(LeaderboardJourney, ASubmittedScoreArrivesExactlyAndABetterRankPlaysTheClimb) {
    OpenPage("Leaderboard");
    auto* demo = FindInTree<LeaderboardDemo>(Find("Gallery/page")).at(0);
    auto* panel = FindInTree<RankUpAnimController>(Find("Gallery/page")).at(0);
    int steps = 0;
    int ended = 0;
    panel->OnRankStep.Add(panel, [&] { ++steps; });
    panel->OnEnded.Add(panel, [&] { ++ended; });

    // A first score climbs from the end of the board.
    Click("submitButton");
    ASSERT_TRUE(Eventually([&] { return ended == 1; }));
    EXPECT_TRUE(demo->property("climbed").toBool());
    const auto report = Services().router.Requests("/leaderboard/report-v3");
    ASSERT_EQ(report.size(), 1u);
    const auto fields = services::ParseFields(report.front().body);
    EXPECT_EQ(fields.value("enc"), "1");
    // The data field is Base64 over XXTEA. A failed decryption becomes an empty text, so it shows
    // up as a mismatch below and an empty optional is never read.
    const auto plain = Xxtea::Decrypt(QByteArray::fromBase64(fields.value("data").toLatin1()),
                                      LeaderboardSettings::Ins().formKey.toUtf8());
    // Compared character by character, so the order of the keys counts, the score is the text
    // "160", and override is JSON held inside a string.
    EXPECT_EQ(QString::fromUtf8(plain.value_or("")),
              QString(R"({"id":"vela:gallery_points","score":"160","userId":"%1","metadata":"",)"
                      R"("override":"{\"$content\":false,\"$type\":\"System.Boolean\"}"})")
                  .arg(UserData::UserId()));
    // One step event is expected for each place climbed.
    EXPECT_EQ(steps, panel->property("diff").toInt());
    // Sparks burst as the own row lifts off and as it lands.
    const auto sparks = [this](const QString& name) {
        return Find<UIParticleEffect>(name)->Plays();
    };
    EXPECT_EQ(sparks("rankUpLiftSparks"), 1);
    EXPECT_EQ(sparks("rankUpLandSparks"), 1);

    // The next climbs from the rank of the first.
    auto* own = Find<UIMyLeaderboardRecord>("myLeaderboard");
    // The own rank arrives later than the animation's end, and it must be above 0 before it can
    // serve as the starting point.
    ASSERT_TRUE(Eventually([&] { return own->Rank() > 0; }));
    const int before = own->Rank();
    Click("submitButton");
    ASSERT_TRUE(Eventually([&] { return ended == 2; }));
    // A smaller number is a better rank, so the climb has to lower it.
    ASSERT_TRUE(Eventually([&] { return own->Rank() < before; }));
    const int after = own->Rank();
    EXPECT_LT(after, before);
    // The row that moved in the animation must show the same rank as the player's own record.
    EXPECT_EQ(Find<UILeaderboardRecord>("rankUpOwnRow")->Rank(), after);
    EXPECT_EQ(sparks("rankUpLiftSparks"), 2);
    EXPECT_EQ(sparks("rankUpLandSparks"), 2);
    Screenshot("gallery-leaderboard-rank-up");
}

} // namespace
} // namespace vela::test
