/*
 * Tries the gallery's pages for the toolkit: tabs, switchers, widgets, languages, navigation,
 * screens and scene helpers. Each test drives its pages by clicks, drags or keys, and reads the
 * outcome from what is shown or from the state behind it, such as volumes, the stored language or
 * the opened addresses. Where something moves or fades, the test lets time pass or waits for the
 * result before it checks.
 */
#include "framework/core/audio/soundy.h"
#include "framework/data/records/user_data.h"
#include "platform/engine/localization.h"
#include "platform/engine/messages.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;
using ToolkitJourney = GalleryJourney;

TEST_F(ToolkitJourney, TapsAndSwipesBetweenPages) {
    OpenPage("Tabs");
    // Far more sideways than down, so it turns the page. The next drag is mostly vertical and must
    // scroll the rows without bringing in Plain.
    Drag("Swipe", {-150, 10});
    ASSERT_TRUE(Disappears("Swipe"));
    EXPECT_EQ(Find("List")->x(), 0);

    Drag("rows", {-10, -200});
    EXPECT_GT(Find("rows")->property("contentY").toReal(), 100);
    EXPECT_FALSE(IsShown("Plain"));
    Advance(3);
    Screenshot("tabs-list");

    Drag("rows", {-150, 0});
    ASSERT_TRUE(Disappears("List"));
    // A swipe that begins on a button does not press it.
    Drag("nightTab", {-50, 0});
    // A press would have brought Night instead.
    EXPECT_TRUE(IsShown("Day"));
    Click("nightTab");
    EXPECT_TRUE(IsShown("Night") && !IsShown("Day"));
    Screenshot("tabs-plain");

    Click("swipeTab");
    // During the slide both the arriving and the leaving page are visible, while List, which lies
    // between them, is passed over.
    EXPECT_TRUE(IsShown("Swipe") && IsShown("Plain") && !IsShown("List"));
    EXPECT_TRUE(Disappears("Plain"));
}

TEST_F(ToolkitJourney, SwitchersShowTheirStateAndTogglesKeepTheirs) {
    OpenPage("Switchers");
    Click("daylight");
    EXPECT_EQ(TextOf("words"), "Good morning");
    for (const char* size : {"Large", "Small", "Medium"}) {
        Click("radio");
        EXPECT_EQ(TextOf("radio/button"), size);
    }
    Click("musicToggle/switch");
    Click("hapticToggle/switch");
    // Gives the music time to reach -80. The effects were not switched off and stay at 0.
    Advance(0.6);
    EXPECT_EQ(Soundy::GetVolume(Soundy::MusicParam()), -80);
    EXPECT_EQ(Soundy::GetVolume(Soundy::SfxParam()), 0);

    Restart();
    OpenPage("Switchers");
    for (const auto& [toggle, on] :
         {std::pair{"musicToggle", false}, {"soundToggle", true}, {"hapticToggle", false}})
        EXPECT_EQ(Find(QString(toggle) + "/switch")->property("on"), on) << toggle;
}

TEST_F(ToolkitJourney, OnlyFiveStarsOpenTheStore) {
    OpenPage("Widgets");
    Click("ratingButton");
    EXPECT_TRUE(ShowsText("You gave 4 of 5"));
    EXPECT_THAT(OpenedAddresses(), testing::IsEmpty());
    Click("star5");
    // Choosing the fifth star only sets the rating; the store opens with this button.
    Click("ratingButton");
    EXPECT_EQ(OpenedAddresses().size(), 1);
    Click("link");
    EXPECT_TRUE(OpenedAddresses().last().startsWith("https://doc.qt.io"));
}

TEST_F(ToolkitJourney, WidgetsShowUnlocksAndADownloadWhileItRuns) {
    OpenPage("Widgets");
    EXPECT_TRUE(ShowsText("Night sailing") && IsShown("unlocks/compass"));
    // Started just before the download, so that the screenshot catches both running.
    Click("startCountdown");
    Click("testUpdate");
    ASSERT_TRUE(TextAppears("Downloading the update"));
    Screenshot("widgets-running");
    EXPECT_TRUE(Disappears("download"));
    EXPECT_TRUE(TextAppears("Time is up"));
}

TEST_F(ToolkitJourney, ALanguageIsAppliedWhenConfirmedAndListedFirstAfterwards) {
    OpenPage("Language");
    // French comes last on purpose: the checks after the loop rely on it being the current
    // language.
    for (const auto& [code, confirm] :
         {std::pair{"es-ES", "Confirmar"}, {"en-US", "Confirm"}, {"fr-FR", "Confirmer"}}) {
        Click(code);
        // Clicking a row only selects it; the stored language changes with the confirm button.
        EXPECT_NE(UserData::Language(), code);
        Click("confirmButton");
        EXPECT_EQ(UserData::Language(), code);
        // The copy into text is needed because lambdas could not capture structured bindings
        // before C++20.
        EXPECT_TRUE(Eventually([&, text = confirm] { return TextOf("confirmButton") == text; }));
    }
    EXPECT_FALSE(ShowsText("TXT_"));

    OpenPage("Language");
    Screenshot("language-french");
    EXPECT_TRUE(IsShown("fr-FR/highlightNode"));
    EXPECT_LT(Find("fr-FR")->y(), Find("en-US")->y());
    EXPECT_LT(Find("en-US")->y(), Find("es-ES")->y());

    // A code that matches no row: nothing is highlighted, and confirming leaves the applied
    // language at French.
    UserData::SetLanguage("VN");
    OpenPage("Language");
    Click("confirmButton");
    EXPECT_FALSE(IsShown("highlightNode"));
    EXPECT_EQ(Localization::Ins().Language(), "fr-FR");
}

TEST_F(ToolkitJourney, NavigationPressesButtonsSelectsATabAndScrollsToARow) {
    OpenPage("Navigation");
    Click("goToBell");
    Advance(1);
    EXPECT_EQ(TextOf("bell"), "Presses: 2 · Events: 1");
    Click("raiseBellEvent");
    EXPECT_EQ(TextOf("bell"), "Presses: 2 · Events: 2");
    Screenshot("navigation-triggers");

    // Kept from here, as the bell is read once more after its page has been hidden.
    const QQuickItem* bell = Find("bell");
    Click("goToRow");
    Advance(1.5);
    // The empty point is the row's top left corner, so the row must come to rest 16 below the top
    // of the list, give or take 1.
    EXPECT_NEAR(Find("row12")->mapToItem(Find("Rows"), {}).y(), 16, 1);
    Screenshot("navigation-row");

    // Its page is hidden now.
    GameEvents::Raise("PressBell");
    // Had the hidden page still listened, a count would have gone up.
    EXPECT_EQ(bell->property("text"), "Presses: 2 · Events: 2");
}

TEST_F(ToolkitJourney, ShowsEveryKindOfScreen) {
    OpenPage("Screens");
    Click("showQueue");
    // One click queued all three; each comes up once nextButton has dismissed the one before.
    for (const QString number : {"1", "2", "3"}) {
        ASSERT_TRUE(TextAppears("Popup " + number));
        Click("nextButton");
    }
    ASSERT_TRUE(Disappears("nextButton"));
    Click("showSheet");
    Screenshot("screens-sheet");
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("DemoSheet"));

    for (const char* button : {"showToast", "showToast", "openDrawer", "showTooltip0"})
        Click(button);
    EXPECT_TRUE(IsShown("DemoToast") && IsShown("DemoDrawer") && IsShown("DemoTooltip"));
    Screenshot("screens-notices");
    Click("themeButton");
    EXPECT_TRUE(Disappears("DemoTooltip") && Disappears("DemoToast") && Disappears("DemoDrawer"));
}

TEST_F(ToolkitJourney, TriesTheSceneHelpers) {
    OpenPage("Touch");
    Drag("puck", {120, 0});
    // The puck follows the whole drag: from 32, 120 further on is 152.
    EXPECT_EQ(Find("puck")->x(), 152);
    Click("puck");
    EXPECT_TRUE(ShowsText("Tapped"));

    OpenPage("Pool");
    for (int star = 0; star < 7; ++star) {
        Click("throw");
        Advance(0.3);
    }
    Screenshot("pool-running");
    // Seven stars need just five copies, because a star that has landed is used again for a later
    // throw.
    EXPECT_TRUE(TextAppears("Stars landed: 7 · Copies made: 5"));

    OpenPage("Lists");
    for (const char* button : {"show8", "show2", "show8"})
        Click(button);
    // Building views anew each time would make 8 + 2 + 8 = 18; the most needed at once is 8.
    EXPECT_TRUE(ShowsText("Views made: 8"));

    OpenPage("SafeArea");
    EXPECT_LT(Find("area")->height(), Find("backdrop")->height());
    // The notch is on at first; without it the safe area fills the whole backdrop.
    Click("notch/switch");
    EXPECT_EQ(Find("area")->height(), Find("backdrop")->height());
    Screenshot("safe-area");

    // Not wider than the design, so drawn at its full resolution.
    Click("drawSmaller/switch");
    EXPECT_TRUE(ShowsText("Drawn at 100 %"));
    // Switched back, so that the next page is drawn as before.
    Click("drawSmaller/switch");

    OpenPage("Sounds");
    for (const char* button : {"playCoin", "playMusic", "stopMusic", "playHaptic"})
        Click(button);
    // Sounds and haptics leave nothing to look at, so the check is that no error was logged, here
    // or on the earlier pages.
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace vela::test
