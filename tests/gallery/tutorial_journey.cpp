/*
 * Plays a scripted tour and a hint on the gallery's Tutorial page, checking when each may start,
 * how it ends and what a restart keeps. Each test clicks from step to step, waits for the
 * instruction text in between, and reads the outcome from the TutorialManager and UserTutorial
 * singletons.
 */
#include "framework/data/records/user_tutorial.h"
#include "framework/ui/tutorial/tutorial_manager.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;

constexpr int kTour = 9601;
constexpr int kHint = 9602;

class TutorialJourney : public GalleryJourney {
protected:
    /// Waits until the step's text is complete and the frame has come to rest.
    void WaitForStep(const QString& text) {
        ASSERT_TRUE(Eventually([&] {
            const QQuickItem* written = FindNow("instructionText");
            return written && written->property("text").toString().endsWith(text);
        }));
        Advance(0.6);
    }
};

TEST_F(TutorialJourney, IsPlayedCutOffByARestartAndResumedAtItsSavedStep) {
    OpenPage("Tutorial");
    Click("startTour");
    ASSERT_TRUE(TextAppears("Welcome aboard"));
    Screenshot("tutorial-dialog");
    Click("tutorialDialog/okButton");
    WaitForStep("weigh the anchor.");
    Screenshot("tutorial-focus");

    // The step asks for the anchor, so a click on the sail does not get through and the count
    // stays at 0.
    Click("sailButton");
    EXPECT_TRUE(ShowsText("hoisted 0 times"));
    Click("anchorButton");
    WaitForStep("two pulls.");

    Restart();
    OpenPage("Tutorial");
    Click("startTour");
    WaitForStep("two pulls.");
    // The first pull after the resume only rewinds the step; the second completes it.
    Click("sailButton");
    EXPECT_TRUE(TutorialManager::Ins().StepRewinding());
    Click("sailButton");
    WaitForStep("Fair winds!");
    Click("instructionButton");

    EXPECT_TRUE(ShowsText("hoisted 2 times"));
    EXPECT_TRUE(UserTutorial::Ins().IsTutorialPlayed(kTour));
    Click("startTour");
    Frames(2);
    EXPECT_FALSE(TutorialManager::Ins().IsTutorialPlaying());
}

TEST_F(TutorialJourney, AHintWaitsForTheTourAndEndsAtAnyOtherButton) {
    OpenPage("Tutorial");
    Click("startHint");
    Frames(2);
    EXPECT_FALSE(TutorialManager::Ins().IsTutorialPlaying());

    Click("startTour");
    // Skipping settles the tour too: the hint that was refused above now plays.
    Click("skipButton");
    EXPECT_TRUE(Disappears("tutorialDialog"));
    Click("startHint");
    WaitForStep("anything else.");
    Click("showCheats");
    EXPECT_TRUE(UserTutorial::Ins().IsTutorialPlayed(kHint));

    Click("tutorial First voyage");
    // Replaying takes the tour's played mark away again.
    Click("replayButton");
    EXPECT_FALSE(UserTutorial::Ins().IsTutorialPlayed(kTour));
    Screenshot("tutorial-cheats");
}

} // namespace
} // namespace vela::test
