/*
 * Checks that the item with the keyboard focus stays visible while Tab moves through a scrolling
 * list. One test scans the QML in the app's resources for scrolling kinds and fails on one that
 * has no sample here. The other loads a sample, walks it with Tab to the last item and with
 * Shift+Tab back, and measures the focused item after each press. A new kind needs both a sample
 * in the table and its name in the instantiation at the end, since the first test reads the table
 * and the second that list of names.
 */
#include "platform/engine/scene/stage.h"
#include "tests/support/ui_test.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace zemko::test {
namespace {

using namespace testing;

/// Each kind of list that the app has, holding 40 items that the Tab key stops at: many more
/// than it shows, and more than it makes ahead of its edge.
const std::map<QString, QByteArray> kLists{
    {"ListView", R"(ListView {
        width: 200; height: 300; clip: true; model: 40
        delegate: Item { objectName: "item " + index; width: 200; height: 48; activeFocusOnTab: true }
    })"},
    {"GridView", R"(GridView {
        width: 200; height: 300; clip: true; model: 40; cellWidth: 100; cellHeight: 100
        topMargin: 8; bottomMargin: 16
        delegate: Item { objectName: "item " + index; width: 100; height: 100; activeFocusOnTab: true }
    })"},
    {"Flickable", R"(Flickable {
        width: 200; height: 300; clip: true; contentHeight: column.height
        Column {
            id: column
            Repeater {
                model: 40
                Item { objectName: "item " + index; width: 200; height: 48; activeFocusOnTab: true }
            }
        }
    })"},
};

/// The kinds of Qt Quick that scroll what they hold.
const QStringList kScrollingKinds{"Flickable",         "ListView",  "GridView",
                                  "PathView",          "TableView", "TreeView",
                                  "ScrollView",        "SwipeView", "HorizontalHeaderView",
                                  "VerticalHeaderView"};

// The app's QML, read as it ships: each kind of list that it uses is one of the table's.
TEST(ListKinds, EveryKindOfListTheAppHasIsOneOfThoseThatKeepTheFocusInSight) {
    // Matches an element that opens a line, alone or as a property's value: both "ListView {" and
    // "contentItem: ListView {" capture "ListView". The multiline option lets ^ match at the start
    // of each line and not just of the file.
    static const QRegularExpression element(R"(^\s*(?:\w+:\s*)?(\w+)\s*\{)",
                                            QRegularExpression::MultilineOption);
    std::map<QString, QStringList> used;
    for (QDirIterator files(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile source(files.next());
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << source.fileName().toStdString();
        const QString text = QString::fromUtf8(source.readAll());
        for (const QRegularExpressionMatch& match : element.globalMatch(text)) {
            if (kScrollingKinds.contains(match.captured(1)))
                used[match.captured(1)] << source.fileName();
        }
    }
    // Without this, a scan that found no QML would pass, as the loop below would have nothing to
    // check.
    ASSERT_TRUE(used.contains("ListView") && used.contains("GridView"));
    for (const auto& [kind, files] : used)
        EXPECT_TRUE(kLists.contains(kind))
            << kind.toStdString() << " in " << files.join(", ").toStdString();
}

class ListTest : public UiTest, public WithParamInterface<QString> {};

// Tab and Shift+Tab through every item: each one that has the focus is whole in sight.
TEST_P(ListTest, TheItemWithTheFocusIsInSight) {
    QQuickItem* list = Load(kLists.at(GetParam()));
    Frames(2);
    Find("item 0")->forceActiveFocus(Qt::TabFocusReason);
    Frames(2);
    const auto expectInSight = [&](const std::string& after) {
        const QQuickItem* focused = Stage::Ins().Window()->activeFocusItem();
        ASSERT_TRUE(focused && list->isAncestorOf(focused)) << after << ": the focus left";
        // Mapped into the list's own coordinates, so the scroll position counts. In the ListView,
        // item 6 spans 288 to 336 before any scrolling, past the height of 300, so the list must
        // have moved by about 36 when it gets the focus.
        const QRectF place = focused->mapRectToItem(list, focused->boundingRect());
        EXPECT_TRUE(place.top() >= -0.5 && place.bottom() <= list->height() + 0.5)
            << after << ": " << focused->objectName().toStdString() << " lies at " << place.top()
            << " to " << place.bottom();
    };
    QStringList visited{"item 0"};
    // Item 0 has the focus already, so 39 presses end on item 39.
    for (int presses = 1; presses < 40; ++presses) {
        PressKey(Qt::Key_Tab);
        Frames(2);
        expectInSight("Tab " + std::to_string(presses));
        visited << Stage::Ins().Window()->activeFocusItem()->objectName();
    }
    EXPECT_EQ(visited.last(), "item 39") << visited.join(", ").toStdString();
    for (int presses = 1; presses < 40; ++presses) {
        PressKey(Qt::Key_Tab, Qt::ShiftModifier);
        Frames(2);
        expectInSight("Shift+Tab " + std::to_string(presses));
    }
}

// The names are the keys of the sample table, whose at() throws for an unknown one, and they also
// end the tests' names.
INSTANTIATE_TEST_SUITE_P(Kinds, ListTest, Values("ListView", "GridView", "Flickable"),
                         [](const TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

} // namespace
} // namespace zemko::test
