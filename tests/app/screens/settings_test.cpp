/*
 * Tests the settings popup and the flying currency icons, each loaded into a running UI. The first
 * test follows a music switch from the click to the saved value, the fading volume and the state
 * after a restart, together with the ad that is hidden while the popup is open. The second lets
 * icons fly to a target and watches when they vanish, which also shows that the pool of icons is
 * reused.
 */
#include "app/backend/manager/game_manager.h"
#include "app/backend/records/user_save_data.h"
#include "app/screens/premium/currency_move_animation.h"
#include "app/screens/premium/setting_popup.h"
#include "framework/core/audio/soundy.h"
#include "tests/support/device/test_device.h"
#include "tests/support/ui_test.h"

namespace vela {
namespace {

class SettingsTest : public test::UiTest {
protected:
    void OnRuntimeStarted() override {
        test::ProvideTestDevice();
        UiTest::OnRuntimeStarted();
    }
};

TEST_F(SettingsTest, OneSettingsPopupOpensAndItsSwitchesAreSaved) {
    // A plain item stands in as the current ad, so its visibility can be followed.
    QQuickItem* ad = GameManager::Ins().CurrAds = Load("Item {}");
    SettingPopup::Show();
    SettingPopup::Show();
    ASSERT_TRUE(Appears("Setting/MusicToggle"));
    EXPECT_EQ(Popups::Ins().Open().size(), 1);
    EXPECT_FALSE(ad->isVisible());

    auto* music = Find<SoundToggle>("MusicToggle");
    // The knob sits at plus the offset when on and at minus the offset when off.
    EXPECT_EQ(music->property("knobX").toReal(), SoundToggle::kKnobOffset);
    Click("MusicToggle/toggle");
    EXPECT_FALSE(UserSaveData::Ins().MusicOn);
    EXPECT_TRUE(UserSaveData::Ins().SfxOn);
    EXPECT_EQ(music->property("knobX").toReal(), -SoundToggle::kKnobOffset);
    EXPECT_EQ(music->Frame(), "music_off");
    // The volume fades instead of jumping: after 0.25 seconds it is between the two ends, and by
    // 0.55 it has reached -80.
    Advance(0.25);
    EXPECT_LT(Soundy::GetVolume(Soundy::MusicParam()), -1);
    EXPECT_GT(Soundy::GetVolume(Soundy::MusicParam()), -79);
    Advance(0.3);
    EXPECT_EQ(Soundy::GetVolume(Soundy::MusicParam()), -80);

    // Refused while the one that hides still exists.
    Click("CloseButton");
    SettingPopup::Show();
    // A popup that is hiding no longer counts as open, so null here means the second Show added
    // none.
    EXPECT_EQ(Popups::Ins().FindOpen("Setting"), nullptr);
    ASSERT_TRUE(Disappears("Setting"));
    Advance(0.5);
    EXPECT_TRUE(ad->isVisible());

    // Only saved values outlive the restart: music stays off, and the untouched sound switch stays
    // on.
    Restart();
    SettingPopup::Show();
    ASSERT_TRUE(Appears("Setting/MusicToggle"));
    EXPECT_FALSE(Find<SoundToggle>("MusicToggle")->Value());
    EXPECT_TRUE(Find<SoundToggle>("SoundToggle")->Value());
}

TEST_F(SettingsTest, IconsFlyToTheFirstTargetOfTheirTypeOneAfterAnother) {
    Load(R"(import Vela.Screens
            Item {
                width: 390; height: 844
                UICurrencyMoveAnimation {
                    id: animation
                    objectName: "animation"
                    anchors.fill: parent
                    poolObjTemplate: UICurrencyAnimationItemLayout {}
                }
                UICurrencyAnimationTarget { objectName: "first"; x: 300; y: 20; width: 40; height: 40; type: UIAnimationTarget.Money }
                UICurrencyAnimationTarget { objectName: "second"; x: 20; y: 700; width: 40; height: 40; type: UIAnimationTarget.Money }
            })");
    Frames(2);
    auto& animation = UICurrencyMoveAnimation::Ins();
    ASSERT_TRUE(animation.TargetSetuped(UIAnimationTarget::Money));
    EXPECT_FALSE(animation.TargetSetuped(UIAnimationTarget::Exp));

    // Neither a type without a target nor a count of zero may create icons.
    animation.DoCurrencyExplodeAnimtion(UIAnimationTarget::Exp, 3);
    animation.DoCurrencyExplodeAnimtion(UIAnimationTarget::Money, 0);
    EXPECT_TRUE(animation.Pool().isEmpty());

    animation.DoCurrencyExplodeAnimtion(UIAnimationTarget::Money, 10);
    ASSERT_EQ(animation.Pool().size(), 10);
    QList<double> arrivals;
    // The frame limit ends the loop even if icons never land; the size check after it then fails.
    for (int frame = 0; frame < 120 && arrivals.size() < 10; ++frame) {
        Frames();
        const auto flying = std::ranges::count_if(animation.Pool(), &QQuickItem::isVisible);
        // An icon that is no longer visible has landed. Several can land in one frame: with 7
        // still flying and 1 arrival noted, two more get the same time.
        while (arrivals.size() < 10 - flying)
            arrivals.append(Clock::Ins().GameTime());
    }
    ASSERT_EQ(arrivals.size(), 10);
    // Landing all at once would give equal times, so the gap shows that the icons follow one
    // another.
    EXPECT_LT(arrivals.first() + 0.4, arrivals.last());
    for (const UICurrencyAnimationItem* icon : animation.Pool())
        EXPECT_FALSE(icon->isVisible());

    animation.UsedCurrencyAnimation(UIAnimationTarget::Money, 4);
    // Four more icons come out of the ten that are hidden again, so the pool does not grow.
    EXPECT_EQ(animation.Pool().size(), 10);
}

} // namespace
} // namespace vela
