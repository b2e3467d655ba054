/*
 * Starts the whole app and checks what the user sees on the way to the main scene and just after
 * it: the wait for a connection, a reboot, the splash, the frame rate box, popups in a queue and
 * the notices of the test store. WaitForMain marks the end of a boot. A test that needs other
 * settings overrides them first and then calls Restart, so that the next boot runs with them.
 */
#include "framework/core/boot/boot_loader.h"
#include "framework/core/boot/boot_messages.h"
#include "framework/core/device/game_rating.h"
#include "framework/core/device/game_updator.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/scene/stage.h"
#include "tests/support/journey/journey.h"

namespace vela::test {
namespace {

using namespace zemko;
using BootJourney = Journey;

TEST_F(BootJourney, WaitsForTheConnectionAndGoesOnWhenItReturns) {
    SetOnline(false);
    ASSERT_TRUE(Appears("offlineHint"));
    EXPECT_TRUE(TextAppears("Connecting..."));
    Screenshot("splash-offline");
    // A long wait offline must not let the boot slip through to the main scene.
    Advance(12);
    EXPECT_FALSE(IsShown("Main"));

    SetOnline(true);
    WaitForMain();
    EXPECT_FALSE(IsShown("FPS Display"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(BootJourney, RebootShowsTheSplashAndBootsIntoTheSameMainScene) {
    WaitForMain();
    // A QPointer turns null when its object is destroyed, so the comparison at the end fails if
    // the reboot builds a new main scene instead of keeping this one.
    const QPointer main = Find("Main");
    int steps = 0;
    // Added once the first boot is over, so the count holds the steps of the reboot alone.
    BootLoader::OnStepStarted().Add(nullptr, [&](int) { ++steps; });

    GameEvents::Raise("Reboot");
    ASSERT_TRUE(Disappears("Main"));
    EXPECT_TRUE(IsShown("Splash"));
    EXPECT_EQ(Find("progressor")->property("progress"), 0.f);

    WaitForMain();
    EXPECT_GT(steps, 0);
    EXPECT_EQ(Find("Main"), main);
}

TEST_F(BootJourney, TheSplashShowsWhatAStepReports) {
    Frames(2);
    Clock::Ins().SetTimeScale(0);
    EventMessage::SendEvent("bootStatus", "TXT_CONTROL_LOADING");
    ProgressMessage::SendEvent("progressUpdate", 0.75, {});
    EXPECT_EQ(Find("progressor")->property("progress"), 0.75f);
    // The closing "Loading" shows that the dots start over after the third.
    for (const char* text : {"Loading", "Loading.", "Loading..", "Loading...", "Loading"})
        EXPECT_TRUE(Eventually([&] { return TextOf("statusText") == text; })) << text;
    Screenshot("splash");
}

TEST_F(BootJourney, TheDeveloperProfileShowsTheFrameRateAndLogsTheSteps) {
    OverrideSettings("GlobalConfig", R"({"selectedProfileId": 2})");
    Restart();
    WaitForMain();
    EXPECT_TRUE(TextAppears("Size (390, 844)"));
    EXPECT_TRUE(log.Contains("Boot - Step ["));
    EXPECT_TRUE(log.Contains("Boot - Completed"));
    Screenshot("fps-display");

    // The box keeps its share of the width and the text fits inside it.
    for (const int width : {390, 320}) {
        Stage::Ins().Window()->resize(width, 844);
        Frames(2);
        const QQuickItem* box = Find("fpsBox");
        const QQuickItem* text = Find("fpsBox/fpsText");
        // The box takes 350 parts in 1080 of the width: about 126.4 at 390 and 103.7 at 320.
        EXPECT_DOUBLE_EQ(box->width(), width * 350.0 / 1080);
        // The right edge of the box lies on the right edge of the window.
        EXPECT_DOUBLE_EQ(box->mapToScene({box->width(), 0}).x(), width);
        EXPECT_LE(text->property("contentWidth").toDouble(), box->width());
        Screenshot(QString("fps-display-%1").arg(width));
    }
}

TEST_F(BootJourney, QueuedPopupsShowInOrder) {
    WaitForMain();
    const QStringList messages{"first", "second", "third"};
    for (const QString& message : messages) {
        UIPopup* popup = Popups::Ins().Create("TestStoreNotice");
        popup->setProperty("message", message);
        // All three are asked for before one is closed, so the loop below can tell whether they
        // wait their turn.
        Popups::Ins().Show(popup, true);
    }
    for (const QString& message : messages) {
        ASSERT_TRUE(TextAppears(message));
        EXPECT_EQ(Popups::Ins().Open().size(), 1);
        Click("closeNoticeButton");
    }
    EXPECT_TRUE(Disappears("closeNoticeButton"));
}

TEST_F(BootJourney, TheTestStoreStandsInForRatingAndUpdating) {
    OverrideSettings("GlobalConfig", R"({"autoUpdate": true})");
    OverrideSettings("DeviceSettings", R"({"update": {"available": true}})");
    Restart();
    WaitForMain();
    GameUpdator::Ins().CheckForUpdate();
    ASSERT_TRUE(TextAppears("install the update"));
    Click("closeNoticeButton");

    GameRating::Show();
    ASSERT_TRUE(TextAppears("ask for your rating"));
    Screenshot("test-store-review");
}

} // namespace
} // namespace vela::test
