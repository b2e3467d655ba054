/*
 * Exercises the base classes of popups, drawers, views, toasts and tooltips through small QML
 * layouts. Layouts opened by name are defined first, while drawers and views are loaded straight
 * into the scene. A vendor registered with TrackingManager writes each event into the fixture's
 * `heard` list, so tests can check both what is on screen and what is reported. Advance moves
 * through the opening and closing animations.
 */
#include "framework/analytics/tracking_manager.h"
#include "framework/ui/screens/base_drawer.h"
#include "framework/ui/screens/base_popup.h"
#include "framework/ui/screens/base_toast.h"
#include "framework/ui/screens/base_tooltip.h"
#include "framework/ui/screens/base_view.h"
#include "platform/ports/analytics/engine_analytics.h"
#include "tests/support/ui_test.h"

namespace zemko {
namespace {

using namespace testing;
using enum PopupShowMethod;

/// What the screens report to analytics.
struct HeardVendor : TrackingVendor {
    // Holds a reference to the fixture's list, so the fixture has to outlive the vendor.
    explicit HeardVendor(QStringList& heard) : heard(heard) {}

    void Init() override {}
    void OnEvent(const TrackingEventPtr& event) override { heard << event->ToString(); }

    QStringList& heard;
};

// Completes both start-up steps in the next frame and discards the data, so nothing leaves the
// test.
struct QuietAnalytics : EngineAnalytics {
    Task<> Initialize() override { return NextFrame(); }
    Task<> CheckForRequiredConsents() override { return NextFrame(); }
    void CustomData(const QString&, const QJsonObject&) override {}
    void Flush() override {}
};

class ScreenBasesTest : public test::UiTest {
protected:
    ScreenBasesTest() {
        // The className has to match the name registered in OnRuntimeStarted, since the vendor is
        // looked up by it.
        OverrideSettings("ThirdPartyConfig",
                         R"({"trackingConfig": {"vendors": [{"id": 1, "className": "Heard"}]}})");
    }

    void OnRuntimeStarted() override {
        UiTest::OnRuntimeStarted();
        // Analytics and the vendor's factory both have to be in place before TrackingManager::Init
        // uses them.
        Runtime::Current().Provide<EngineAnalytics>(std::make_shared<QuietAnalytics>());
        TrackingManager::RegisterVendor("Heard",
                                        [this] { return std::make_shared<HeardVendor>(heard); });
        TrackingManager::Init();
    }

    QStringList heard;
};

struct HookPopup : BasePopup {
    void OnEnable() override { calls << "enable"; }
    void OnFirstFrame() override { calls << "first"; }
    // Reads the first parameter as a string, so passing a number makes this hook throw.
    void SetParams(const ScreenParams& params) override { calls << params.at(0).As<QString>(); }
    void OnShow() override { calls << "show"; }
    void OnShowDone() override { calls << "shown"; }
    void OnWillHide() override { calls << "hiding"; }

    QStringList calls;
};

TEST_F(ScreenBasesTest, APopupGetsItsHooksInOrderOrIsNotShownAtAll) {
    qmlRegisterType<HookPopup>("Probes", 1, 0, "HookPopup");
    // The layout is defined as HooksPopup but asked for as Hooks, and the report uses the short
    // name.
    DefineLayout("HooksPopup", "import Probes; HookPopup {}");
    EXPECT_THAT([] { BasePopup::Show("Nope"); },
                ThrowsMessage<Error>(StrEq("Popup Nope does not exist!")));
    // SetParams throws on 42. The popup must then neither stay on screen nor be reported, just
    // like the unknown one above.
    EXPECT_THROW(BasePopup::ShowWithParams("Hooks", {42}), Error);
    EXPECT_FALSE(IsShown("Hooks"));
    EXPECT_THAT(heard, IsEmpty());

    auto* popup = static_cast<HookPopup*>(BasePopup::ShowWithParams("Hooks", {"params"}));
    QStringList calls;
    // Copies the list when the popup hides, so the check below need not touch the popup after its
    // closing. It also proves that "hiding" is noted before onHide runs.
    popup->onHide = [&] { calls = popup->calls; };
    // Lets the opening finish; a Hide before that would come ahead of "shown".
    Advance(1);
    popup->Hide();
    Advance(1);

    EXPECT_THAT(calls, ElementsAre("enable", "params", "show", "first", "shown", "hiding"));
    EXPECT_THAT(heard, ElementsAre("<open_popup> (popup,Hooks)|"));
}

TEST_F(ScreenBasesTest, QueueEmptyPopupsWaitForTheQueueToDrainAndShowOneByOne) {
    const std::pair<QString, PopupShowMethod> requests[] = {
        {"A", QUEUE}, {"LateOne", QUEUE_EMPTY}, {"LateTwo", QUEUE_EMPTY}, {"B", QUEUE}};
    for (const auto& [name, method] : requests) {
        DefineLayout(name, "import Vela.Ui; BasePopup { id: root; PopupCard { popup: root } }");
        BasePopup::Show(name, method);
    }
    // Each is reported when it is asked for, also while it waits.
    EXPECT_THAT(heard, SizeIs(4));

    // B was asked for last but goes ahead of both QUEUE_EMPTY popups, which then keep their own
    // order. ElementsAre also proves that only one popup is open at a time.
    for (const char* name : {"A", "B", "LateOne", "LateTwo"}) {
        ASSERT_THAT(Popups::Ins().Open(), ElementsAre(Field(&Panel::name, name)));
        Click("closeButton");
        ASSERT_TRUE(Disappears(name));
    }
    EXPECT_EQ(Popups::Ins().QueueSize(), 0);
}

TEST_F(ScreenBasesTest, ADrawerClosesItselfInRealTime) {
    Load(R"(import Vela.Ui; BaseDrawer { name: "Quests" })");
    // An unknown drawer gives null and one logged error, where an unknown popup throws.
    EXPECT_EQ(BaseDrawer::Open("Nope"), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("Drawer Nope does not exist!"));

    // With the game clock stopped, only unscaled time can close the drawer: it is still open after
    // 2.1 seconds and out of sight by 2.5.
    Clock::Ins().SetTimeScale(0);
    const UIDrawer* drawer = BaseDrawer::Open("Quests");
    Advance(2.1);
    EXPECT_TRUE(drawer->IsOpen());
    Advance(0.4);
    EXPECT_FALSE(drawer->isVisible());
}

TEST_F(ScreenBasesTest, EachShowOfAViewIsReportedOnceAndDrawersAreNot) {
    auto* view = static_cast<UIView*>(
        Load(R"(import Vela.Ui; BaseView { name: "Deck"; shownAtStart: true })"));
    Load(R"(import Vela.Ui; BaseDrawer { name: "Quests" })");
    BaseDrawer::Open("Quests");
    Advance(1);
    view->HideView();
    Advance(1);
    view->ShowView();
    Advance(1);
    // One report comes from shownAtStart and one from ShowView; hiding the view and opening the
    // drawer add none.
    EXPECT_THAT(heard, ElementsAre("<enter_view> (view,Deck)|", "<enter_view> (view,Deck)|"));
}

TEST_F(ScreenBasesTest, AToastStacksUpToItsLimitAndHidesWithItsLastLine) {
    DefineLayout("Lines", R"(import Vela.Ui; BaseToast { container: column; maxContent: 2
        toastContent: UIToastContent { id: line
            completeAnimation: NumberAnimation { target: line; property: "opacity"; to: 0; duration: 1000 } }
        Column { id: column } })");
    for (int request = 0; request < 3; ++request)
        BaseToast::Show("Lines");

    // The three requests share one toast, and maxContent keeps it at two lines.
    EXPECT_THAT(BaseToast::Ins()->container->childItems(), SizeIs(2));
    // The toast goes once the one-second fades of its lines have ended, and the instance is
    // cleared with it.
    EXPECT_TRUE(Disappears("Lines"));
    EXPECT_EQ(BaseToast::Ins(), nullptr);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ScreenBasesTest, ATooltipLeansTowardsTheMiddle) {
    DefineLayout("Tip", R"(import Vela.Ui; BaseTooltip { container: box; offset: Qt.point(10, 20)
        Item { id: box; width: 100; height: 50 } })");
    // An item without a size, so its position is the point the tooltip is placed against.
    QQuickItem* target = Load("Item {}");
    // Near the top the box goes below the target, 100 + 20 = 120; lower down it goes above, 600 -
    // 50 - 20 = 530. Sideways it spans 251 to 351 for the right target and 39 to 139 for the left
    // one, so it stays on the inner side. For 195 its centre is 205, the target plus the offset of
    // 10.
    const std::pair<QPointF, QPointF> cases[] = {
        {{351, 100}, {251, 120}}, {{195, 600}, {155, 530}}, {{39, 600}, {39, 530}}};

    for (const auto& [targetAt, expected] : cases) {
        target->setPosition(targetAt);
        BaseTooltip::Show("Tip", target);
        EXPECT_EQ(BaseTooltip::Ins()->container->position(), expected);
        // A new tooltip replaces the previous one, so the count of open popups stays at 1.
        EXPECT_THAT(Popups::Ins().Open(), SizeIs(1));
    }
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace zemko
