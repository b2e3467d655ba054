/*
 * Builds single widgets from QML snippets and checks the states, texts and positions they arrive
 * at. Make wraps a snippet in an Item, runs frames and renders once, so a test reads the widget
 * after its layout has settled. The tests then set values or advance time and read the result from
 * the widget or from a text found by name.
 */
#include "framework/ui/switchers/ui_switcher.h"
#include "framework/ui/widgets/ui_count_down_time.h"
#include "framework/ui/widgets/ui_progress.h"
#include "tests/support/ui_test.h"

namespace zemko::test {
namespace {

using testing::ElementsAre;

class WidgetsTest : public UiTest {
protected:
    template <class T = QQuickItem>
    T* Make(const QByteArray& qml) {
        // The snippet needs one root of type T: only the first child is returned, and the cast
        // gives null for another type.
        T* made =
            qobject_cast<T*>(Load("import Vela.Ui\nItem {" + qml + "}")->childItems().first());
        Frames();
        Stage::Ins().Window()->grabWindow();
        return made;
    }
};

TEST_F(WidgetsTest, AGroupKeepsOneSwitcherOn) {
    // Two switchers are declared on. The shown one keeps its state and the hidden one is turned
    // off.
    const auto switchers = FindInTree<UISwitcher>(Make(R"(UISwitcherGroup {
        UISwitcher {} UISwitcher { on: true } UISwitcher { on: true; visible: false } })"));
    const auto states = [&] {
        return std::vector{switchers[0]->On(), switchers[1]->On(), switchers[2]->On()};
    };
    EXPECT_THAT(states(), ElementsAre(false, true, false));

    int changes = 0;
    switchers[0]->OnSwitched.Add(nullptr, [&](bool) { ++changes; });
    switchers[0]->Toggle();
    // The second toggle would leave the group with none on, so it is refused and raises no event:
    // one change, not two.
    switchers[0]->Toggle();
    EXPECT_THAT(states(), ElementsAre(true, false, false));
    EXPECT_EQ(changes, 1);

    switchers[0]->SetOn(false);
    switchers[0]->SetOn(true);
    EXPECT_THAT(states(), ElementsAre(true, false, false));
}

TEST_F(WidgetsTest, ACountdownCatchesUpAndEndsATickAfterZero) {
    auto* countdown = Make<UICountDownTime>("UICountDownTimeLayout {}");
    int ends = 0;
    countdown->OnEndCountdown.Add(nullptr, [&] { ++ends; });
    // Fractions are cut off, and hours appear once needed: 3700 = 3600 + 60 + 40. A duration of 0
    // starts nothing and leaves the 90 seconds in place, which the rest of the test counts down.
    for (const auto& [seconds, text] :
         {std::pair{2.5f, "00:02"}, {3700.f, "01:01:40"}, {90.f, "01:30"}, {0.f, "01:30"}}) {
        countdown->StartWithDuration(seconds);
        EXPECT_EQ(TextOf("timeText"), text);
    }

    countdown->setVisible(false);
    // Time counts on while the widget is hidden, in whole ticks: 87.2 seconds hold 87 of them, and
    // 90 - 87 = 3.
    Advance(87.2);
    countdown->setVisible(true);
    Frames(2);
    EXPECT_EQ(TextOf("timeText"), "00:03");
    Advance(3.2);
    EXPECT_EQ(TextOf("timeText"), "00:00");
    // The text is at zero after 90 ticks, but the end is raised one tick later, and once only,
    // however long the wait.
    EXPECT_EQ(ends, 0);
    Advance(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(WidgetsTest, ABarClampsItsFillButNotItsText) {
    auto* bar = Make<UIProgressBar>("UIProgressBarLayout {}");
    // Inverse fills the rest, 1 - 0.25 = 0.75, except at 0, where the bar is empty and not full.
    // The text shows the percent as given.
    for (const auto& [inverse, percent, fill, text] : {std::tuple{false, 1.5f, 1.f, "150%"},
                                                       {false, -0.2f, 0.f, "-20%"},
                                                       {true, 0.25f, 0.75f, "25%"},
                                                       {true, 0.f, 0.f, "0%"}}) {
        bar->setProperty("inverse", inverse);
        bar->SetPercent(percent);
        EXPECT_EQ(bar->property("fill").toFloat(), fill);
        EXPECT_EQ(TextOf("percentText"), text);
    }
}

TEST_F(WidgetsTest, ProgressMovesToItsShareAndSurvivesAnEmptyGoal) {
    auto* progress = Make<UIProgress>("UIProgressLayout {}");
    // The count is shown at once, while the percent travels to 3 / 10 over half a second.
    progress->SetProgress(3, 10, 0.5);
    EXPECT_EQ(TextOf("progressText"), "3 / 10");
    EXPECT_EQ(TextOf("percentText"), "0%");
    Advance(0.6);
    EXPECT_EQ(TextOf("percentText"), "30%");
    // A goal of 0 has no share to work out and shows 0%.
    progress->SetProgress(3, 0, 0);
    EXPECT_EQ(TextOf("percentText"), "0%");
}

TEST_F(WidgetsTest, AGridAlignsEachLineByItsOwnLength) {
    // Cells are 100 wide and high. Three fill a line, 3 * 100 + 2 * 10 = 320, so a width of 330
    // leaves 10 and centring starts at 5. The seventh cell is alone in its line and is centred by
    // itself: (330 - 100) / 2 = 115. The vertical case works alike with 400: 40 for a full column,
    // 150 for the last.
    const std::tuple<QByteArray, QPointF, QPointF> cases[] = {
        {"childAlignment: Qt.AlignHCenter", {5, 0}, {115, 220}},
        {"childAlignment: Qt.AlignRight; startCorner: Qt.BottomRightCorner", {230, 220}, {230, 0}},
        {"childAlignment: Qt.AlignVCenter; startAxis: Qt.Vertical", {0, 40}, {220, 150}},
        {"constraint: GridLayoutGroupExt.FixedColumnCount; constraintCount: 2; padding: 4",
         {4, 4},
         {4, 334}},
    };
    for (const auto& [settings, first, last] : cases) {
        const auto cells =
            Make("GridLayoutGroupExt { width: 330; height: 400; spacing: Qt.size(10, 10);" +
                 settings + "; Repeater { model: 7; Item {} } }")
                ->childItems();
        EXPECT_EQ(cells[0]->position(), first) << settings.data();
        EXPECT_EQ(cells[6]->position(), last) << settings.data();
    }
}

TEST_F(WidgetsTest, FittersFollowTheirContentAndCanvas) {
    QQuickItem* fitter = Make(R"(FixContentSizeFitter {
        height: 7; horizontalFit: FixContentSizeFitter.PreferredSize
        RowLayout { Item { implicitWidth: 80; implicitHeight: 50; Layout.minimumWidth: 30; Layout.fillWidth: true } } })");
    EXPECT_EQ(fitter->size(), QSizeF(80, 7));
    // Qt turns the key names into enum values. The fitter resizes when it is polished, so
    // ensurePolished brings the new size without a frame.
    fitter->setProperty("horizontalFit", "MinSize");
    fitter->setProperty("verticalFit", "PreferredSize");
    fitter->ensurePolished();
    EXPECT_EQ(fitter->size(), QSizeF(30, 50));

    EXPECT_EQ(Make("KeepSquareRatio { height: 844 }")->width(), 844);
    EXPECT_EQ(Make("KeepSquareRatio { isHorizontalScreen: true }")->height(), 390);
}

} // namespace
} // namespace zemko::test
