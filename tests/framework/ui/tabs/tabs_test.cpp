/*
 * Drives tab bars and pagers, built from QML text, with clicks, drags, direct calls and advanced
 * time. Make builds the scene and attaches handlers that append to a shared event list; Start also
 * runs the first frames and then empties that list, so a test sees just what its own actions
 * cause. Showing reads back which pages are shown and where they lie. Comparing that picture with
 * the order of the events tells a finished switch from one that is still sliding.
 */
#include "framework/ui/tabs/ui_pages.h"
#include "tests/support/ui_test.h"

namespace zemko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TabsTest : public UiTest {
protected:
    /// Four pages, "p0" to "p3", each 300 wide. No frame has run yet.
    template <class T = UIPages>
    T* Make(const QByteArray& type = "UIPages", const QByteArray& properties = {}) {
        // Pages and items are built in step, since each item refers to its page by id. This works
        // because both end up in the same QML document.
        QByteArray pages, items;
        for (const QByteArray index : {"0", "1", "2", "3"}) {
            pages += "UITabContent { id: p" + index + "; objectName: 'p" + index + "' }\n";
            items +=
                "UITabItemLayout { objectName: 't" + index + "'; tabContent: p" + index + " }\n";
        }
        // T and type must name the same class: the cast gives null for any other, and the handlers
        // below dereference the result.
        auto* tabs = qobject_cast<T*>(Load("import Vela.Ui\n" + type + R"( {
            width: 300; height: 460
            labelContainer: bar; contentContainer: contents; cursor: bar.cursor; )" +
                                           properties + R"(
            Item { id: contents; width: 300; height: 400; )" +
                                           pages + R"(}
            UITabBar { id: bar; objectName: 'bar'; y: 400; width: 300; )" +
                                           items + "}}"));
        tabs->onTabSelected.Add(nullptr, Note("selected"));
        // Dropped at compile time for any other T, which therefore needs neither of these members.
        if constexpr (std::same_as<T, UIPages>) {
            tabs->onPageWillChange.Add(nullptr, Note("will"));
            tabs->onPageChanged.Add(nullptr, Note("changed"));
        }
        return tabs;
    }

    // The default page is selected in the first frames, after the handlers are attached, so its
    // events are cleared here.
    UIPages* Start(const QByteArray& properties = {}) {
        UIPages* pages = Make("UIPages", properties);
        Frames();
        events.clear();
        return pages;
    }

    // The name recorded is that of the page, such as "p1", although the item's own objectName is
    // "t1". The handler keeps `this`, so the fixture must outlive the tabs' events.
    Event<UITabItem*>::Handler Note(const QString& what) {
        return [this, what](UITabItem* item) { events.append(what + ' ' + item->Name()); };
    }

    /// Such as "p0@0 p1@300".
    QString Showing() const {
        QStringList shown;
        // FindNow passes over hidden pages, so one that exists but is not shown is left out. The x
        // is relative to the container: 300 is one page width to the right.
        for (const QString name : {"p0", "p1", "p2", "p3"}) {
            if (const QQuickItem* page = FindNow(name))
                shown.append(name + '@' + QString::number(page->x()));
        }
        return shown.join(' ');
    }

    QStringList events;
};

TEST_F(TabsTest, APlainBarSwitchesAtOnceAndItsCursorFollows) {
    auto* tabs = Make<UITab>("UITab", "defaultIndex: 1");
    EXPECT_EQ(Showing(), "");
    Click("t2");
    // Four tabs have the indices 0 to 3, so 4 and -1 fall just outside and select nothing. Naming
    // the current p2 again raises no second event, but an unknown name throws.
    tabs->FocusTab(4);
    tabs->FocusTab(-1);
    tabs->FocusTab("p2");
    EXPECT_THROW(tabs->FocusTab("nowhere"), Error);
    EXPECT_EQ(Showing(), "p2@0");
    EXPECT_THAT(events, ElementsAre("selected p1", "selected p2"));
    EXPECT_FALSE(Find("t2/button")->isEnabled());

    Advance(0.6);
    EXPECT_EQ(Find("cursor")->mapToScene({}), Find("t2")->mapToScene({}));
    // Widening the bar moves its tabs without a new selection, and the cursor has to follow.
    // Grabbing the window renders it, which polishes the layouts before the positions are
    // compared.
    Find("bar")->setWidth(380);
    Stage::Ins().Window()->grabWindow();
    EXPECT_EQ(Find("cursor")->mapToScene({}), Find("t2")->mapToScene({}));
    EXPECT_EQ(Find("cursor")->size(), Find("t2")->size());
}

TEST_F(TabsTest, AJumpSlidesOnlyItsTargetInAndIgnoresOtherRequests) {
    UIPages* pages = Start();
    // The pager passes over an unknown name, where the plain bar throws.
    pages->FocusTab("nowhere");
    pages->FocusTab(3);
    // The slide to p3 is already under way, so this request is dropped, not queued. p3 starts one
    // width away at 300, not at 900, and the pages between stay hidden.
    pages->FocusTab(1);
    EXPECT_EQ(Showing(), "p0@0 p3@300");
    Advance(0.45);
    EXPECT_THAT(events, ElementsAre("selected p3", "will p3"));
    // The slide is still running after 0.45 seconds and is over after 0.55.
    Advance(0.1);
    EXPECT_EQ(events.last(), "changed p3");
    EXPECT_EQ(Showing(), "p3@0");

    events.clear();
    // Without animation there is no "will" event: the page is selected and changed within the
    // call.
    pages->playAnimation = false;
    pages->FocusTab(0);
    EXPECT_EQ(Showing(), "p0@0");
    EXPECT_THAT(events, ElementsAre("selected p0", "changed p0"));
}

TEST_F(TabsTest, OnlyALongSidewaysSwipeTowardsAPageTurnsIt) {
    UIPages* pages = Start();
    // One unit short of the 60 that turn a page below; a swipe to the right on the first page,
    // which has none before it; and one that is more vertical than sideways.
    for (const QPoint offset : {QPoint(-59, 0), QPoint(120, 0), QPoint(-100, 150)}) {
        Drag("p0", offset);
        Advance(0.6);
        EXPECT_EQ(Showing(), "p0@0") << offset.x();
    }
    pages->dragEnabled = false;
    Drag("p0", {-120, 0});
    // Covers the three swipes above as well, as the list has not been cleared since Start.
    EXPECT_THAT(events, IsEmpty());

    pages->dragEnabled = true;
    Drag("p0", {-60, 0});
    Advance(0.6);
    EXPECT_EQ(Showing(), "p1@0");
    EXPECT_THAT(events, ElementsAre("selected p1", "will p1", "changed p1"));
}

TEST_F(TabsTest, ADragDuringASlideChangesNothing) {
    UIPages* pages = Start();
    pages->FocusTab(1);
    // 120 to the left is twice what turns a resting page, so a drag that took effect could show up
    // as p2 or as more events.
    Drag("bar", {-120, 0});
    Advance(1);
    EXPECT_EQ(Showing(), "p1@0");
    EXPECT_THAT(events, ElementsAre("selected p1", "will p1", "changed p1"));
}

TEST_F(TabsTest, TabsCanBeAddedAndSelectedBeforeTheFirstFrameOfAHiddenView) {
    UIPages* pages = Make("UIPages", "visible: false");
    auto* page = Component::Create<UITabContent>(pages->contentContainer);
    pages->AddTab(Component::Create<UITabItem>(pages->labelContainer), page);
    pages->FocusTab(4);
    pages->setVisible(true);
    Frames(2);
    EXPECT_EQ(pages->VisiblePage(), 5);
    EXPECT_TRUE(page->IsActive());
    // Showing looks for p0 to p3 only, so an empty answer means that none of them is shown beside
    // the added page.
    EXPECT_EQ(Showing(), "");

    // Hiding a tab takes it out of the count at the next update: the added page moves from index 4
    // to 3 and has to stay the active one.
    Find("t0")->setVisible(false);
    pages->UpdateListTab();
    EXPECT_EQ(pages->CurrTabIndex(), 3);
    EXPECT_TRUE(page->IsActive());
}

TEST_F(TabsTest, APageGivenAsAComponentIsMadeWhenFirstShownAndThenKept) {
    Load(R"(import QtQuick
        import Vela.Ui
        UIPages {
            width: 300; height: 460; playAnimation: false
            labelContainer: bar; contentContainer: contents
            Item {
                id: contents; width: 300; height: 400
                UITabContent { id: p0; objectName: 'p0' }
                UITabContent { id: p1; objectName: 'p1'; page: Item { objectName: 'made'; width: parent.width } }
                UITabContent { id: p2; objectName: 'p2'; page: QtObject {} }
            }
            UITabBar {
                id: bar; y: 400; width: 300
                UITabItemLayout { objectName: 't0'; tabContent: p0 }
                UITabItemLayout { objectName: 't1'; tabContent: p1 }
                UITabItemLayout { objectName: 't2'; tabContent: p2 }
            }
        })");
    Frames();
    // p1 is still hidden and cannot be found by name, so it is reached as the second child of the
    // container, in the order of declaration.
    auto* lazy = qobject_cast<UITabContent*>(Find("p0")->parentItem()->childItems().at(1));
    EXPECT_EQ(lazy->PageItem(), nullptr);

    Click("t1");
    QQuickItem* made = FindNow("p1/made");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parentItem(), lazy);
    // Its bindings saw its parent from the start.
    EXPECT_EQ(made->width(), 300);
    Click("t0");
    EXPECT_FALSE(IsShown("p1"));
    Click("t1");
    // The same pointer as before: leaving the page hid its content and did not destroy it.
    EXPECT_EQ(FindNow("p1/made"), made);

    // A QtObject is no visual item, so building it throws and leaves the page without content.
    auto* notAnItem = qobject_cast<UITabContent*>(lazy->parentItem()->childItems().at(2));
    EXPECT_THROW(notAnItem->Build(), Error);
    EXPECT_EQ(notAnItem->PageItem(), nullptr);
}

TEST_F(TabsTest, AnInnerPagerHandsOverAtItsEndsAndAStripKeepsItsOwnSwipes) {
    UIPages* outer = Start();
    UIPages* inner = Make("UIPages", "defaultIndex: 2; objectName: 'inner'");
    inner->setParentItem(outer->CurrTabContent());
    QQuickItem* strip = Load("import Vela.Ui\n ScrollRectExt { objectName: 'strip'; width: 300; "
                             "height: 60; contentWidth: 900; vertical: false }");
    strip->setParentItem(outer->CurrTabContent());

    // The strip has 600 units left to scroll and takes this swipe itself. The check of the outer
    // index below covers this drag too.
    Drag("strip", {-120, 0});
    EXPECT_GT(strip->property("contentX").toReal(), 0);
    // Both pagers have a p2, hence the path. The inner one still has p3 to turn to, so the outer
    // one stays.
    Drag("inner/p2", {-120, 0});
    Advance(0.6);
    EXPECT_EQ(inner->CurrTabIndex(), 3);
    EXPECT_EQ(outer->CurrTabIndex(), 0);

    // p3 is the last inner page, so the same swipe now turns the outer pager from 0 to 1.
    Drag("inner/p3", {-120, 0});
    EXPECT_EQ(outer->CurrTabIndex(), 1);
}

} // namespace
} // namespace zemko::test
