/*
 * Drives the developer tools through the running app, first under the default profile and then
 * under profile 2. The first test shows that the button, the panel and the shortcut keys do
 * nothing by default, so the later tests can credit their effects to the profile. Those tests
 * override the settings, restart, and then compare the records and the balance before and after
 * each action.
 */
#include "app/backend/cheat/cheat.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/profile/user_property.h"
#include "app/backend/records/user_chat_save_data.h"
#include "app/main/cheat/cheat_popup.h"
#include "app/main/cheat/file_rw.h"
#include "framework/monetization/ads/ads.h"
#include "platform/engine/scene/popups.h"
#include "tests/support/journey/journey.h"

#include <QFileInfo>

namespace vela::test {
namespace {

using DeveloperJourney = Journey;

TEST_F(DeveloperJourney, TheDefaultProfileHasNoDeveloperTools) {
    WaitForMain();
    EXPECT_FALSE(IsShown("btnOpenCheat"));
    PressKey(Qt::Key_F1);
    PressKey(Qt::Key_F4);
    // An absence cannot be waited for, so a few frames give the keys time to act before the
    // checks.
    Frames(3);
    EXPECT_FALSE(IsShown("btnFakeData"));
    EXPECT_EQ(UserChatSaveData::Ins().ChatTexts.size(), 0U);
}

TEST_F(DeveloperJourney, ThePanelAndTheShortcutsChangeTheRecords) {
    // The override comes before the restart, so that the new run starts with profile 2.
    OverrideSettings("GlobalConfig", R"({"selectedProfileId": 2})");
    Restart();
    WaitForMain();
    Click("btnOpenCheat");
    ASSERT_TRUE(Appears("btnFakeData"));
    Click("btnFakeData/switch");
    EXPECT_TRUE(Eventually([] { return Cheat::IsFakeDataAll(); }));
    Type("input", "7");
    Click("btnSetNumberRandom");
    EXPECT_TRUE(TextAppears("Random ad number: 7"));
    Screenshot("developer-panel");

    auto* panel = qobject_cast<CheatPopup*>(Popups::Ins().FindOpen("Cheat"));
    ASSERT_TRUE(panel);
    // The picture page asks for both trees when the main screen shows; the panel's count starts
    // after that.
    const auto& router = Services().router;
    ASSERT_TRUE(Eventually([&] { return !router.Requests("getImageToImageCategory").empty(); }));
    // A baseline rather than zero, because the main screen has already asked: if it is 1, the two
    // clicks below must bring the count to 3.
    const std::size_t asked = router.Requests("getTextToImageCategory").size();
    Click("btnLoadCategoryText");
    ASSERT_TRUE(Eventually([&] { return !panel->TextCategorys().empty(); }));
    const std::size_t refreshed = panel->TextCategorys().size();
    EXPECT_FALSE(panel->TextCategorys().front()->Styles.empty());
    Click("btnLoadCategoryText");
    // A second refresh appends the configured categories again, and updates the front entries.
    ASSERT_TRUE(
        Eventually([&] { return router.Requests("getTextToImageCategory").size() == asked + 2; }));
    Frames(3);
    EXPECT_GE(panel->TextCategorys().size(), refreshed);

    Click("btnSaveDataHistory");
    // FilePath() takes no argument, so the name is set on the shared object before the path is
    // looked up.
    FileRW::Current().FileName = "Img2Img";
    EXPECT_TRUE(Eventually([] { return QFileInfo::exists(FileRW::FilePath()); }));

    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("btnFakeData"));
    // Read just before the keys, so the check is on the gain of 5 and not on a fixed balance.
    const double coins = CoinAiQuiz::Value();
    PressKey(Qt::Key_F4);
    PressKey(Qt::Key_F6);
    // Checked without waiting, so the rows must be there as soon as the key press returns.
    EXPECT_EQ(UserChatSaveData::Ins().ChatTexts.size(), 100U);
    EXPECT_EQ(CoinAiQuiz::Value(), coins + 5);

    PressKey(Qt::Key_F3);
    EXPECT_TRUE(Eventually([] { return Cheat::Ins().isShowBannerAds; }));
    PressKey(Qt::Key_F2);
    EXPECT_TRUE(TextAppears("Our team has been notified."));
    Click("yesButton");
    EXPECT_TRUE(Disappears("yesButton"));
    Screenshot("developer-test-messages");
}

TEST_F(DeveloperJourney, TheResetKeepsTheThemeAndBootsAgain) {
    OverrideSettings("GlobalConfig", R"({"selectedProfileId": 2})");
    Restart();
    WaitForMain();
    UserProperty::SetDarkTheme(1);
    // Fills the chat records first; otherwise the final check for zero rows would prove nothing
    // about the reset.
    PressKey(Qt::Key_F4);
    PressKey(Qt::Key_F1);
    Click("btnLogout");
    WaitForMain();
    EXPECT_EQ(UserProperty::DarkTheme(), 1);
    EXPECT_EQ(UserChatSaveData::Ins().ChatTexts.size(), 0U);
}

} // namespace
} // namespace vela::test
