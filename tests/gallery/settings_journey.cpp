/*
 * Switches the sound off in the settings popup, restarts, and checks that it is still off while
 * the music, which was not touched, is still on. In between it starts the money flights and opens
 * the building popup for screenshots; that popup is still open when the restart comes.
 */
#include "app/backend/records/user_save_data.h"
#include "app/screens/premium/setting_popup.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

class SettingsJourney : public GalleryJourney {};

TEST_F(SettingsJourney, TheSettingsSwitchesAreThereAfterARestart) {
    OpenPage("Settings");
    Click("showSettings");
    ASSERT_TRUE(Appears("Setting/SoundToggle"));
    Click("SoundToggle/toggle");
    EXPECT_FALSE(UserSaveData::Ins().SfxOn);
    Screenshot("settings-popup");
    Click("CloseButton");
    ASSERT_TRUE(Disappears("Setting"));

    Click("flyMoney");
    Advance(0.2);
    Screenshot("settings-flights");
    Click("showBuilding");
    ASSERT_TRUE(Appears("BuildingPopup"));
    Screenshot("settings-idle-popup");

    Restart();
    OpenPage("Settings");
    Click("showSettings");
    ASSERT_TRUE(Appears("Setting/SoundToggle"));
    EXPECT_FALSE(Find<SoundToggle>("SoundToggle")->Value());
    EXPECT_TRUE(Find<SoundToggle>("MusicToggle")->Value());
}

} // namespace
} // namespace vela::test
