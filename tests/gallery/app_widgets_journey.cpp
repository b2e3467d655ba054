/*
 * Walks three gallery pages of shared widgets, covering the theme switch, the common popups and
 * the splash pieces. Each test opens its own page and reads names, texts and properties from the
 * live scene.
 */
#include "platform/controls/theme_mode.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using AppWidgetsJourney = GalleryJourney;

TEST_F(AppWidgetsJourney, TheThemeSwitchRestylesEverythingAndIsRemembered) {
    OpenPage("Themed");
    Click("themeToggle");
    Click("themeToggle");
    // The colour is read after 1.1 seconds so that the change of theme has had time to run.
    Advance(1.1);
    EXPECT_FALSE(zemko::ThemeMode::Ins().IsDark());
    EXPECT_EQ(Find("blending")->property("color").value<QColor>().name(), "#171823");

    Restart();
    OpenPage("Themed");
    EXPECT_EQ(TextOf("statusText"), "Off");
}

TEST_F(AppWidgetsJourney, EveryCommonPopupOpensAndCloses) {
    OpenPage("Dialogs");
    const std::tuple<QString, QString, QString> popups[] = {
        {"Error", "ConfirmDialog", "yesButton"},
        {"Quit", "ConfirmQuitDialog", "noButton"},
        {"Rating", "Rating", "closeButton"},
        {"Subscribed", "NotificationSubscription", "closeButton"},
        {"Wait", "LoadingPopup", "closeButton"}};
    for (const auto& [button, popup, wayOut] : popups) {
        Click("showNotice");
        // Names are built from the row: "Quit" taps showQuit, then closes ConfirmQuitDialog
        // through ConfirmQuitDialog/noButton.
        Click("show" + button);
        Screenshot("common-" + button);
        Click(popup + '/' + wayOut);
        EXPECT_TRUE(Disappears(popup));
    }
}

TEST_F(AppWidgetsJourney, TheSplashPiecesPlay) {
    OpenPage("Onboarding");
    EXPECT_EQ(TextOf("percent"), "12%");
    Click("playProgress");
    EXPECT_TRUE(TextAppears("100%"));
    Click("playScroll");
    Advance(2);
    EXPECT_TRUE(Find("strip")->property("atXEnd").toBool());
    // The second tap goes from index 1 back to 0, so the carousel wraps round.
    for (const int index : {1, 0}) {
        Click("nextObject");
        EXPECT_EQ(Find("carousel")->property("currentIndex"), index);
    }
    Screenshot("onboarding-lists");
}

} // namespace
} // namespace vela::test
