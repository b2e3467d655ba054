/*
 * Checks when a tutorial's highlight follows the item it points at. The settings tie step 11 to
 * the target item, the tests raise banner changes directly on the Ads signal, and they read the
 * highlight back from the shared TutorialManager. One test starts the tutorial normally; the other
 * drops it before the target is loaded.
 */
#include "app/common/tutorial/tutorial_controller.h"
#include "framework/data/records/user_tutorial.h"
#include "framework/monetization/ads/ads.h"
#include "framework/ui/tutorial/tutorial_manager.h"
#include "framework/ui/tutorial/tutorial_pointers.h"
#include "tests/support/device/test_device.h"
#include "tests/support/ui_test.h"

namespace vela {
namespace {

class TutorialFocusTest : public test::UiTest {
protected:
    // The settings go in here because the constructor runs before OnRuntimeStarted can reach this
    // class.
    TutorialFocusTest() {
        OverrideSettings("TutorialAsset", R"({
            "tutorials": [{"id": 1, "nonForce": true, "defaultDialog": "UITutorialDialog",
                           "defaultInstruction": "UITutorialInstruction"}],
            "steps": [{"id": 11, "tutorialId": 1, "instruction": "Here", "showOverlay": false}]})");
    }

    void OnRuntimeStarted() override {
        test::ProvideTestDevice();
        UiTest::OnRuntimeStarted();
    }

    QQuickItem* Target() {
        return Load(R"(import Vela.Common
            UITutorialStepFocusExt { x: 40; y: 300; width: 120; height: 48; tutorialStepIds: [11] })");
    }

    static QRectF Focused() { return TutorialManager::Ins().RectTransform().focus->Destination(); }
    static void Banner(bool shown) { Ads::Ins().onBannerVisibilityChanged(shown); }
};

TEST_F(TutorialFocusTest, TheFocusFollowsTheTargetAfterTheBannerMovedItOnceEach) {
    QQuickItem* target = Target();
    TutorialManager::Ins().StartTutorial(1);
    Frames(2);
    const QRectF first = Focused();

    // Two changes close together each focus again; once they have, later ones do nothing.
    target->setY(250);
    Banner(true);
    // The second change comes 0.2 s after the first, and the check at 0.6 s leaves that second one
    // 0.4 s to take effect.
    Advance(0.2);
    Banner(false);
    Advance(0.4);
    EXPECT_NE(Focused(), first);
    target->setY(200);
    Advance(0.4);
    const QRectF settled = Focused();
    EXPECT_NE(settled, first);
    target->setY(100);
    Banner(true);
    Advance(1);
    EXPECT_EQ(Focused(), settled);
}

TEST_F(TutorialFocusTest, ATargetOfAPlayedTutorialNeverListens) {
    // The drop has to come before Target(), so that the item finds its tutorial already played
    // when it loads.
    TutorialManager::Ins().DropTutorial(1);
    QQuickItem* target = Target();
    Frames(2);
    TutorialManager::Ins().StartTutorial(1);
    Frames(2);
    const QRectF before = Focused();
    target->setY(100);
    Banner(true);
    Advance(1);
    EXPECT_EQ(Focused(), before);
    EXPECT_EQ(TutorialController::Ins().GetTutorialTrigger(TutorialTrigger::Chat), nullptr);
}

} // namespace
} // namespace vela
