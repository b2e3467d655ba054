/*
 * Checks progress tracks, their steps and the contents that steps unlock. The fixture links a
 * level track to a points track with nearly the same thresholds, and puts a condition on the level
 * track that one content depends on. The tests first look up steps and ranges, then follow the
 * link from a level to its point steps, and finally follow a content through its condition to the
 * step that should show it.
 */
#include "framework/data/definitions/stat_progress_asset.h"
#include "tests/support/engine_test.h"

namespace zemko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLevel = 7;
constexpr int kPoints = 8;

struct ProgressTable : EngineTest {
    ProgressTable() {
        // The level track, 7, takes its points from track 8 through progressId. Steps 2 and 3
        // require 100 and 300 in both tracks, while the first step requires 0 in one and 50 in the
        // other.
        OverrideSettings("StatProgressAsset", R"({"groups": [
            {"id": 7, "progressId": 8, "accumulatable": true, "linkedProgress": true,
             "progresses": [{"id": 1, "statValue": 1, "requireValue": 0},
                            {"id": 2, "statValue": 2, "requireValue": 100},
                            {"id": 3, "statValue": 3, "requireValue": 300}]},
            {"id": 8, "type": "Active",
             "progresses": [{"id": 4, "statValue": 1, "requireValue": 50, "unlockContentIds": [60]},
                            {"id": 5, "statValue": 2, "requireValue": 100},
                            {"id": 6, "statValue": 3, "requireValue": 300}]}]})");
        OverrideSettings("GameDefinitionAsset", R"({
            "features": [{"id": 70, "displayName": "Arena", "icon": "arena.svg"}]})");
        // Content 60 depends on condition 50, which asks for level 2. Content 61 has no condition
        // and names an item that cannot be found, which covers the fallbacks.
        OverrideSettings("UnlockContentAsset", R"({
            "groups": [{"id": 7}, {"id": 8}],
            "datas": [{"id": 50, "name": "Level 2", "groupId": 7, "requireValue": 2}],
            "unlockContents": [{"id": 60, "type": "Feature", "contentId": 70, "conditionId": 50},
                               {"id": 61, "type": "Item", "contentId": 70}]})");
    }

    static StatProgressAsset& Tracks() { return StatProgressAsset::Ins(); }
};

TEST_F(ProgressTable, FindsStepsAndTheirRanges) {
    // A step applies from its own requirement until just before the next one: 299 is still step 2,
    // and 300 is already step 3. Below the first requirement there is no step, as 49 against 50
    // shows.
    EXPECT_EQ(Tracks().FindByRequire(kLevel, 299)->id, 2);
    EXPECT_EQ(Tracks().FindByRequire(kLevel, 300)->id, 3);
    EXPECT_FALSE(Tracks().FindByRequire(kPoints, 49));
    // Step 2 requires 100 and step 3 requires 300, which leaves 200. The last step has nothing
    // after it and gives 0.
    EXPECT_EQ(Tracks().Find(kLevel, 2)->StepToNext(), 200);
    EXPECT_EQ(Tracks().Find(kLevel, 3)->StepToNext(), 0);

    // Level 2 runs from its own 100 to the next 300. Track 8 is not accumulatable and its ranges
    // start at 0; its last step has no successor and ends at its own 300.
    EXPECT_EQ(Tracks().GetRange(kLevel, 2), Range::By(100, 300));
    EXPECT_EQ(Tracks().GetRange(kPoints, 2), Range::By(0, 300));
    EXPECT_EQ(Tracks().GetRange(kPoints, 3), Range::By(0, 300));
    // An unknown step gives an empty range, but an unknown group throws.
    EXPECT_EQ(Tracks().GetRange(kLevel, 99), Range::By(0, 0));
    EXPECT_THROW(Tracks().GetRange(404, 1), Error);
}

TEST_F(ProgressTable, ALevelCoversTheLinkedStepsUpToTheNext) {
    const StatProgressGroupDetail& levels = *Tracks().FindGroup(kLevel);
    // Level 2 spans 100 up to, but not including, 300. The point step at 50 lies below it, and the
    // one at 300 belongs to level 3.
    EXPECT_THAT(levels.FindLinkedProgresses(2), ElementsAre(Tracks().Find(kPoints, 2)));
    EXPECT_THAT(levels.FindLinkedProgresses(3), ElementsAre(Tracks().Find(kPoints, 3)));
    EXPECT_THAT(levels.FindLinkedProgresses(99), IsEmpty());
}

TEST_F(ProgressTable, AContentShowsWhatItUnlocks) {
    const UnlockContentAsset& unlocks = UnlockContentAsset::Ins();
    // Group 8 exists as well but holds no condition, so its stat is left out.
    EXPECT_THAT(unlocks.StatIds(), ElementsAre(kLevel));

    const UnlockContentDetail& feature = *unlocks.FindContent(60);
    EXPECT_EQ(feature.DisplayName() + feature.Icon().path, "Arenaarena.svg");
    EXPECT_EQ(feature.UnlockConditionName(), "Level 2");

    const UnlockContentDetail& missing = *unlocks.FindContent(61);
    EXPECT_FALSE(missing.Icon() || missing.ViewTemplate());
    EXPECT_EQ(missing.UnlockConditionName(), "No Condition");
}

TEST_F(ProgressTable, AContentMovesToTheStepOfItsCondition) {
    const UnlockContentAsset& unlocks = UnlockContentAsset::Ins();
    // A copy, so the edit of conditionId below leaves the table's own content as it was.
    UnlockContentDetail content = *unlocks.FindContent(60);
    unlocks.UpdateLinkedProgress(content);
    EXPECT_THAT(Tracks().Find(kPoints, 1)->UnlockContents(), IsEmpty());
    // Condition 50 needs level 2, level 2 requires 100 points, and the points track reaches 100 at
    // step 2. The content therefore leaves step 1, where the fixture had listed it.
    EXPECT_THAT(Tracks().Find(kPoints, 2)->UnlockContents(), ElementsAre(unlocks.FindContent(60)));

    // No condition has this id, so the content is taken off its step.
    content.conditionId = -1;
    unlocks.UpdateLinkedProgress(content);
    EXPECT_THAT(Tracks().Find(kPoints, 2)->UnlockContents(), IsEmpty());
}

} // namespace
} // namespace zemko::test
