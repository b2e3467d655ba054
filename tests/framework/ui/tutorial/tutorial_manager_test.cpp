/*
 * Plays small tutorials and checks which steps are entered, and when, as steps are closed by
 * buttons, timers, actions or a late target. Play puts the steps into the settings, restarts,
 * listens for entered steps and starts tutorial 1. The tests then act on the player and compare
 * the collected ids, so a step that closes too early shows up as an id too many.
 */
#include "framework/data/hub/core_handler.h"
#include "framework/data/records/user_tutorial.h"
#include "framework/ui/tutorial/tutorial_manager.h"
#include "tests/support/ui_test.h"

namespace zemko {
namespace {

using namespace testing;

class TutorialManagerTest : public test::UiTest {
protected:
    /// Plays tutorial 1 with these steps, numbered from 1, up to its first shown step.
    void Play(const QByteArrayList& steps) {
        QJsonArray rows;
        // The size is read before the row is appended, so the ids run 1, 2, 3 in the order given.
        for (const QByteArray& step : steps)
            rows << Json::Merge(Json::Parse(step),
                                QJsonObject{{"id", rows.size() + 1}, {"tutorialId", 1}});
        OverrideSettings("TutorialAsset", QJsonObject{{"steps", rows}});
        OverrideSettings("TutorialAsset",
                         R"({"tutorials": [{"id": 1, "defaultDialog": "UITutorialDialog",
                                                              "defaultInstruction": "UITutorialInstruction"}]})");
        Restart();
        // Attached before the start, or the id of the first step could be missed.
        Player().OnTutorialStepEnter.Add(nullptr,
                                         [this](const TutorialStep& step) { entered << step.id; });
        Player().StartTutorial(1);
        Frames();
    }

    // Asked for anew at each use, so no reference is held across the restart in Play.
    static TutorialManager& Player() { return TutorialManager::Ins(); }

    QList<int> entered;
};

TEST_F(TutorialManagerTest, AClosedStepsTimerNeverClosesTheNextOne) {
    // Steps with a two-second timer alternate with steps that have none. A timer that outlived its
    // step would close the untimed step after it and add an id.
    Play({R"({"dialogTitle": "One", "autoCloseStep": true, "closeAfterSeconds": 2})",
          R"({"dialogTitle": "Two"})",
          R"({"instruction": "Three", "autoCloseStep": true, "closeAfterSeconds": 2})",
          R"({"instruction": "Four"})"});
    Click("okButton");
    Advance(5);
    EXPECT_THAT(entered, ElementsAre(1, 2));

    Click("okButton");
    ASSERT_TRUE(TextAppears("Three"));
    Player().CloseStep();
    Advance(5);
    EXPECT_THAT(entered, ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(Player().IsTutorialPlaying());
}

// Read for two seconds: counted from when the text is whole, at once when it has been whole as
// long, after the delay of a step that is not shown yet, and forgotten when the step closes first.
TEST_F(TutorialManagerTest, AStepClosedOnceReadWaitsForItsWholeText) {
    Play({R"({"instruction": "Read this through"})", R"({"instruction": "Then this"})",
          R"({"instruction": "And this"})", R"({"instruction": "Fourth"})",
          R"({"instruction": "Fifth"})", R"({"instruction": "Last"})"});
    Player().CloseStepOnceRead(2);
    // Two seconds after the request the step is still open, because the text was not whole when it
    // was made. One more second covers the rest.
    Advance(2);
    EXPECT_THAT(entered, ElementsAre(1));
    Advance(1);
    EXPECT_THAT(entered, ElementsAre(1, 2));

    // The second text has now been whole for longer than the two seconds asked for, so the request
    // closes the step almost at once.
    Advance(3);
    Player().CloseStepOnceRead(2);
    Advance(0.1);
    EXPECT_THAT(entered, ElementsAre(1, 2, 3));

    Player().CloseStep();
    // Step 4 is not shown yet, so the request waits for it: still open after 1 second, closed by
    // 2.5.
    Player().CloseStepOnceRead(2);
    Advance(1);
    EXPECT_THAT(entered, ElementsAre(1, 2, 3, 4));
    Advance(1.5);
    EXPECT_THAT(entered, ElementsAre(1, 2, 3, 4, 5));

    Player().CloseStepOnceRead(2);
    Player().CloseStep();
    Advance(3);
    EXPECT_THAT(entered, ElementsAre(1, 2, 3, 4, 5, 6));
    // Step 6 is the last, so a request left over from step 5 would end the tutorial and add no id.
    // Only this check would notice.
    EXPECT_TRUE(Player().IsPlayingStep(TutorialId(1), TutorialStepId(6)));
}

TEST_F(TutorialManagerTest, AnAwaitedActionAdvancesOnlyTheStepThatWaitsForIt) {
    const QByteArray waits = R"({"autoNextStep": false, "actionTrigger": 77})";
    Play({waits, waits, "{}"});
    // Closing the step, another action and a direct request to go on must all leave the player at
    // step 1.
    Player().CloseStep();
    CoreHandler::DoAction({78}, 1);
    Player().ProcessNextStep(1);
    Frames();

    // Step 2 waits for the same action, yet one action leads on by one step only.
    CoreHandler::DoAction({77}, 1);
    Frames();
    EXPECT_THAT(entered, ElementsAre(1, 2));

    Player().CloseStep();
    CoreHandler::DoAction({77}, 1);
    Frames();
    EXPECT_THAT(entered, ElementsAre(1, 2, 3));
}

TEST_F(TutorialManagerTest, ALateTargetIsFocusedAfterItsDelay) {
    Play(
        {R"({"instruction": "Wait for it", "latelyFocus": true, "latelyDelay": 1, "skipZoomIn": true})"});
    Advance(1);
    Load(R"(import Vela.Ui; Button { objectName: "late"; x: 50; y: 50; width: 100; height: 48
        UITutorialStepFocus { anchors.fill: parent; button: parent; tutorialStepIds: [1] } })");
    // Touches stay blocked while the step waits, even though its target now exists.
    EXPECT_TRUE(IsShown("lockTouchMask"));

    Advance(1.1);
    // The button's rectangle grown by 6 on each side: 50 - 6 = 44, 100 + 12 = 112 and 48 + 12 =
    // 60.
    EXPECT_EQ(Player().RectTransform().focus->Destination(), QRectF(44, 44, 112, 60));
    Click("late");
    EXPECT_TRUE(UserTutorial::Ins().IsTutorialPlayed(1));
}

TEST_F(TutorialManagerTest, NothingIsLeftBlockedOrShownAfterAnEnd) {
    Play({R"({"instruction": "Too late", "delayStart": 1})"});
    // An unknown tutorial does not displace the running one, and dropping one that is not running
    // still marks it as played.
    Player().StartTutorial(99);
    Player().DropTutorial(5);
    EXPECT_TRUE(Player().IsPlaying(1) && UserTutorial::Ins().IsTutorialPlayed(5));

    // Clearing the data comes within the step's one-second delay. The two seconds after it would
    // bring up the instruction if the delayed start were still pending.
    LocalData::DeleteAll();
    Advance(2);

    EXPECT_FALSE(IsShown("lockTouchMask") || IsShown("tutorialInstruction") ||
                 Player().IsTutorialPlaying());
    EXPECT_FALSE(UserTutorial::Ins().IsTutorialPlayed(1));
}

TEST_F(TutorialManagerTest, TheHandDragsAgainAndAgain) {
    Play({"{}"});
    int passes = 0;
    const UITutorialHand* hand = Player().RectTransform().hand;
    QObject::connect(hand, &UITutorialHand::dragEnded, [&] { ++passes; });

    Player().PlayHandDrag({10, 10}, {110, 10}, 1);

    EXPECT_TRUE(Eventually([&] { return hand->x() > 100; }));
    // A second end proves the repeat; a hand that dragged once would stop at one.
    EXPECT_TRUE(Eventually([&] { return passes == 2; }));
}

} // namespace
} // namespace zemko
