/*
 * Checks how progress views turn stat values into text, line fills and fades. The fixture replaces
 * two settings assets: a level group, whose step is picked by stat 60 and whose points come from
 * stat 61, and a road group that reads stat 70 alone. Tests set these stats through UserData
 * before or after loading a QML layout, let frames pass and read the result from items found by
 * path, such as "rank/targetText".
 */
#include "framework/data/records/user_data.h"
#include "framework/features/tracks/ui_stat_progress.h"
#include "tests/support/data/records_test.h"
#include "tests/support/ui_test.h"

namespace zemko::test {
namespace {

class TrackViewsTest : public WithRecords<UiTest> {
protected:
    TrackViewsTest() {
        // The steps of group 70 are listed as 100, 300, 0, but the rows the tests read are sorted
        // by requirement: step0 needs 0, step1 needs 100 and step2 needs 300.
        OverrideSettings("StatProgressAsset", R"({"groups": [
            {"id": 60, "type": "Passive", "progressId": 61, "accumulatable": true, "progresses": [
                {"id": 1, "statValue": 1, "requireValue": 0},
                {"id": 2, "statValue": 2, "requireValue": 100,
                 "reward": {"currencies": [{"contentId": 1002, "amount": 5}]}},
                {"id": 3, "statValue": 3, "requireValue": 250,
                 "reward": {"currencies": [{"contentId": 1004, "amount": 9}]}}]},
            {"id": 70, "type": "Active", "statId": 70, "progresses": [
                {"id": 11, "requireValue": 100}, {"id": 12, "requireValue": 300},
                {"id": 10, "requireValue": 0}]}]})");
        OverrideSettings("UserPropertyAsset", R"({"properties": {"stats": [
            {"id": 60, "initValue": 1}, {"id": 61}, {"id": 70}]}})");
    }
};

TEST_F(TrackViewsTest, ALevelBarRunsToItsEndThenStartsAgainAndIgnoresALevelWithoutAStep) {
    Load(R"(import Vela.Features
        UIUserProgressorLayout { objectName: "rank"; width: 300; stat: 60; prefix: "Rank " })");
    Frames(2);
    EXPECT_EQ(TextOf("rank/targetText"), "Rank 1");
    UserData::SetStat(61, 40);
    EXPECT_EQ(TextOf("rank/progressor/progressText"), "40 / 100");

    // Points beyond the requirement carry over. The bar first shows the old level as full, and
    // after its run it counts from that level's requirement: 130 - 100 = 30 of 250 - 100 = 150.
    UserData::SetStat(61, 130);
    UserData::SetStat(60, 2);
    EXPECT_EQ(TextOf("rank/progressor/progressText"), "100 / 100");
    EXPECT_EQ(TextOf("rank/targetText"), "Rank 1");
    Advance(1);
    EXPECT_EQ(TextOf("rank/targetText"), "Rank 2");
    EXPECT_EQ(TextOf("rank/progressor/progressText"), "30 / 150");

    // No step has statValue 9, so the view keeps the last level it could resolve.
    UserData::SetStat(60, 9);
    Advance(1);
    EXPECT_EQ(TextOf("rank/targetText"), "Rank 2");
    EXPECT_EQ(TextOf("rank/progressor/progressText"), "30 / 150");
}

TEST_F(TrackViewsTest, EachHalfOfAStepFillsTheLineAcrossItsOwnRow) {
    Load(R"(import Vela.Features
        UIUserProgressorScrollerLayout { objectName: "road"; width: 300; height: 900; stat: 70 })");
    Frames(2);
    const auto fill = [&](int row) {
        QObject* step = Find(QString("road/step%1").arg(row));
        return std::pair(step->property("fillBefore").toFloat(),
                         step->property("fillAfter").toFloat());
    };
    // The line between two steps splits halfway between their requirements, at 200 for 100 and
    // 300. Below that the earlier step's after half fills, above it the later step's before half:
    // 250 gives (250 - 200) / 100 = 0.5. At 900 the last after half stays 0, as no step follows.
    const std::vector<std::tuple<int, std::pair<float, float>, std::pair<float, float>>> cases{
        // The value, then the line around the second and the third step, by requirement.
        {0, {0, 0}, {0, 0}},   {50, {0, 0}, {0, 0}},     {100, {1, 0}, {0, 0}},
        {200, {1, 1}, {0, 0}}, {250, {1, 1}, {0.5f, 0}}, {900, {1, 1}, {1, 0}}};
    for (const auto& [value, second, third] : cases) {
        UserData::SetStat(70, value);
        EXPECT_EQ(fill(1), second) << value;
        EXPECT_EQ(fill(2), third) << value;
    }
    // The half after the first step covers 0 to 50, so it is full at the value where row 1 is
    // still empty.
    UserData::SetStat(70, 50);
    EXPECT_EQ(fill(0).second, 1);
}

TEST_F(TrackViewsTest, TheFocusButtonBringsTheCurrentStepBack) {
    UserData::SetStat(70, 320);
    Load(R"(import Vela.Features
        UIUserProgressorScrollerLayout { objectName: "road"; width: 300; height: 150; stat: 70 })");
    Frames(2);
    // 320 lies past the last requirement, 300, so the list opens at its last step and the button
    // stays hidden until the list is moved to the top.
    EXPECT_FALSE(IsShown("road/focusButton"));
    Find("road/list")->setProperty("contentY", 0);
    ASSERT_TRUE(Appears("road/focusButton"));
    EXPECT_EQ(TextOf("road/focusButton"), "320");
    Click("road/focusButton");
    EXPECT_TRUE(Disappears("road/focusButton"));
}

// A jumping road fades each step in once for itself; gliding roads share one fade per step a run.
TEST_F(TrackViewsTest, GlidingRoadsShowEachStepOnceBetweenThem) {
    Load(R"(import QtQuick
        import Vela.Features
        Column {
            UIUserProgressorScrollerLayout { objectName: "jump1"; width: 300; height: 200; stat: 70 }
            UIUserProgressorScrollerLayout { objectName: "jump2"; width: 300; height: 200; stat: 70 }
            UIUserProgressorOSALayout { objectName: "glide1"; width: 300; height: 200; stat: 70 }
            UIUserProgressorOSALayout { objectName: "glide2"; width: 300; height: 200; stat: 70 }
        })");
    // A single frame leaves the fades running, so an opacity below 1 tells a step that fades in
    // from one shown at once.
    Frames(1);
    const auto fading = [&](const char* road) {
        return Find(QString(road) + "/step0")->opacity() < 1;
    };
    EXPECT_TRUE(fading("jump1"));
    EXPECT_TRUE(fading("jump2"));
    // Unequal means that exactly one of the two fades; which one is left open.
    EXPECT_NE(fading("glide1"), fading("glide2"));
}

} // namespace
} // namespace zemko::test
