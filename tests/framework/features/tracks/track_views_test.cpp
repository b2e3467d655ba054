#include "framework/data/records/user_data.h"
#include "framework/features/tracks/ui_stat_progress.h"
#include "tests/support/data/records_test.h"
#include "tests/support/ui_test.h"

namespace zemko::test {
namespace {

class TrackViewsTest : public WithRecords<UiTest> {
protected:
    TrackViewsTest() {
        OverrideSettings("StatProgressAsset", R"({"groups": [
            {"id": 60, "type": "Passive", "progressId": 61, "accumulatable": true, "progresses": [
                {"id": 1, "statValue": 1, "requireValue": 0},
                {"id": 2, "statValue": 2, "requireValue": 100,
                 "reward": {"currencies": [{"contentId": 1002, "amount": 5}]}},
                {"id": 3, "statValue": 3, "requireValue": 250,
                 "reward": {"currencies": [{"contentId": 1004, "amount": 9}]}}]}]})");
        OverrideSettings("UserPropertyAsset", R"({"properties": {"stats": [
            {"id": 60, "initValue": 1}, {"id": 61}]}})");
    }
};

TEST_F(TrackViewsTest, ALevelBarRunsToItsEndThenStartsAgainAndIgnoresALevelWithoutAStep) {
    Load(R"(import Vela.Features
        UIUserProgressorLayout { objectName: "rank"; width: 300; stat: 60; prefix: "Rank " })");
    Frames(2);
    EXPECT_EQ(TextOf("rank/targetText"), "Rank 1");
    UserData::SetStat(61, 40);
    EXPECT_EQ(TextOf("rank/progressor/progressText"), "40 / 100");

    UserData::SetStat(61, 130);
    UserData::SetStat(60, 2);
    EXPECT_EQ(TextOf("rank/progressor/progressText"), "100 / 100");
    EXPECT_EQ(TextOf("rank/targetText"), "Rank 1");
    Advance(1);
    EXPECT_EQ(TextOf("rank/targetText"), "Rank 2");
    EXPECT_EQ(TextOf("rank/progressor/progressText"), "30 / 150");

    UserData::SetStat(60, 9);
    Advance(1);
    EXPECT_EQ(TextOf("rank/targetText"), "Rank 2");
    EXPECT_EQ(TextOf("rank/progressor/progressText"), "30 / 150");
}

} // namespace
} // namespace zemko::test
