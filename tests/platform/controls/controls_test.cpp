/*
 * Loads small QML scenes and checks how the controls take input, animate and draw. Input goes
 * through the test window by object name, and results are read from signals, running animations,
 * item positions or the pixels of the window. Popups are shown over a loaded page and delete
 * themselves some time after Hide, so tests hold them in a QPointer and wait for it to become
 * null.
 */
#include "platform/controls/picture.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/scene/ui_events.h"
#include "tests/support/layering.h"
#include "tests/support/ui_test.h"

namespace zemko {
namespace {

using ControlsTest = test::UiTest;

// One page holds the controls side by side, so that a single screenshot shows them together. The
// sheet is drawn over that page afterwards.
TEST_F(ControlsTest, TakeInputAndDrawInBothThemes) {
    Load(R"(ScrollColumn { anchors.fill: parent
        PageHeader { title: "Controls"; IconButton { iconName: "settings"; text: "Settings" } }
        Button { objectName: "buy"; category: "Shop"; Layout.fillWidth: true; text: "Continue"; iconName: "bolt" }
        Flow { Layout.fillWidth: true; spacing: 8
            Button { kind: Button.Secondary; text: "Later" }
            Button { kind: Button.Plain; text: "Skip" }
            Button { kind: Button.Danger; text: "Delete" }
            Button { kind: Button.Premium; text: "Upgrade"; busy: true }
            Chip { text: "Anime"; selected: true }
            Chip { text: "Sketch"; iconName: "brush" }
            Switch { on: true }
            Switch {}
        }
        TextField { objectName: "name"; Layout.fillWidth: true; placeholderText: "Name" }
        TextArea { Layout.fillWidth: true; placeholderText: "Describe a picture" }
        Card { Layout.fillWidth: true
            ColumnLayout { anchors.fill: parent
                Label { text: "<b>Plain</b> text ⛵" }
                ProgressBar { Layout.fillWidth: true; value: 0.4 } } }
        Placeholder { iconName: "history"; title: "Nothing yet"; message: "Pictures appear here"; actionText: "Create" }
    })");
    QString reported;
    // Joins the category with the name, so one comparison covers both. The name reported is the
    // objectName "buy", not the visible text "Continue".
    Buttons::Ins().clicked.Add(
        nullptr, [&](const ButtonAction& click) { reported = click.category + click.name; });

    Type("name", "Zoë");
    Click("buy");

    EXPECT_EQ(TextOf("name"), "Zoë");
    EXPECT_EQ(reported, "Shopbuy");
    Screenshot("controls");

    Popups::Ins().Show(static_cast<UIPopup*>(Load(R"(UIPopup { id: popup; anchors.fill: parent
        PopupSheet { popup: popup; title: "A sheet"
            Label { Layout.fillWidth: true; text: "It rises from the bottom, and is as tall as its content." }
            Button { Layout.fillWidth: true; text: "Done" } } })")),
                       false);
    Screenshot("controls-sheet");
}

TEST_F(ControlsTest, ASpinnerTurnsOnlyWhileItIsInSight) {
    QQuickItem* page = Load("Item { anchors.fill: parent; Spinner { objectName: \"spinner\" } }");
    const QQuickItem* spinner = Find("spinner");
    // Looks up the running animations afresh on each call, so the same check serves before, during
    // and after the popup.
    const auto turning = [spinner] { return !test::RunningAnimations(spinner).empty(); };
    ASSERT_TRUE(turning());

    const QPointer popup = static_cast<UIPopup*>(Load(R"(UIPopup { id: popup; anchors.fill: parent
        PopupCard { popup: popup; title: "Over the page" } })"));
    Popups::Ins().Show(popup, false);
    // The spinner is still visible as an item here, but its page is covered, and that alone must
    // stop it.
    EXPECT_FALSE(turning());
    popup->Hide();
    // Hide does not remove the popup at once. The page counts as uncovered again when the popup is
    // gone, so the test waits for that.
    ASSERT_TRUE(Eventually([&] { return !popup; }));
    EXPECT_TRUE(turning());

    // Hiding the page, an ancestor, has to stop the spinner as well.
    page->setVisible(false);
    EXPECT_FALSE(turning());
}

TEST_F(ControlsTest, APopupIsDrawnSolidOverItsPageAsItComesAndGoes) {
    // Thirty lines of text fill the page, so there is content behind each popup wherever it moves.
    Load(R"(ColumnLayout { anchors.fill: parent
        Repeater { model: 30; Label { text: "A line of the page behind the popup" } } })");
    for (const char* look : {"PopupCard", "PopupSheet", "PopupPage"}) {
        const QPointer popup = static_cast<UIPopup*>(
            Load("UIPopup { id: popup; anchors.fill: parent\n" + QByteArray(look) +
                 R"( { popup: popup; title: "On top"
                    Label { text: "The popup's own text" } } })"));
        Popups::Ins().Show(popup, false);
        // The steps add up, so the checks fall 0.02, 0.06, 0.14 and 0.34 seconds after the popup
        // is shown. The failure message names the step, not the sum.
        for (const double step : {0.02, 0.04, 0.08, 0.2}) {
            Advance(step);
            EXPECT_THAT(test::Misplaced(), testing::IsEmpty()) << look << " at " << step;
        }
        popup->Hide();
        // Checks once more partway through the closing movement, while the popup still exists.
        Advance(0.05);
        EXPECT_THAT(test::Misplaced(), testing::IsEmpty()) << look << " going";
        // The next look must not start before this popup is gone, or two of them would be on
        // screen together.
        ASSERT_TRUE(Eventually([&] { return !popup; }));
    }
}

TEST_F(ControlsTest, APictureShowsItsLatestLocalContentOnly) {
    auto* picture = static_cast<Picture*>(Load("Picture { width: 100; height: 100; radius: 50 }"));
    // Twice as wide as high, while the picture is square, so the image does not fit its frame
    // without scaling or cropping.
    QImage red(400, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Nothing is expected to listen on this port, so the load fails. The test waits for that, and
    // the image set afterwards has to replace a settled failure.
    picture->setProperty("source", QUrl("http://127.0.0.1:1/a.png"));
    ASSERT_TRUE(Eventually([&] { return picture->CurrentStatus() == Picture::Failed; }));

    picture->setProperty("image", red);
    ASSERT_TRUE(Eventually([&] { return picture->CurrentStatus() == Picture::Ready; }));

    const QImage screen = Stage::Ins().Window()->grabWindow();
    EXPECT_EQ(screen.pixelColor(50, 50), Qt::red);
    // A radius of 50 on a side of 100 makes a circle. The point (2, 2) lies about 68 from its
    // centre, outside it, so it must not be red, while the centre is.
    EXPECT_NE(screen.pixelColor(2, 2), Qt::red);
}

} // namespace
} // namespace zemko
