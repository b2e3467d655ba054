#include "platform/engine/localization.h"
#include "platform/engine/scene/covers.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/session.h"
#include "tests/support/ui_test.h"

#include <QTest>

#include <gtest/gtest-spi.h>

namespace zemko {
namespace {

using namespace testing;

class Probe : public Component {
public:
    static inline QStringList calls;

    Routine Count() {
        while (true) {
            co_await NextFrame();
            calls << "routine";
        }
    }

    using Component::SetUpdating;

protected:
    void OnCreate() override { calls << "create"; }
    void OnEnable() override { calls << "enable"; }
    void OnFirstFrame() override { calls << "first"; }
    void OnFrame() override { calls << "frame"; }
    void OnDisable() override { calls << "disable"; }
    void OnDestroy() override { calls << "destroy"; }
};

/// Counts in `resumed` once `due` is set, for as long as `owner` lives.
Task<> CountWhenDue(Owner owner, const bool* due, int* resumed) {
    co_await WaitUntil(owner, [due] { return *due; });
    ++*resumed;
}

class SceneTest : public test::UiTest {
protected:
    SceneTest() { Probe::calls.clear(); }

    static QString Calls() { return std::exchange(Probe::calls, {}).join(' '); }

    UIPopup* MakePopup(const QByteArray& name, const QByteArray& more = {}) {
        auto* popup =
            static_cast<UIPopup*>(Load(R"(UIPopup { id: popup; anchors.fill: parent; )" + more + R"(
            objectName: ")" + name + R"("
            PopupCard { popup: popup; Button { objectName: "inside"; text: "OK" } } })"));
        return popup;
    }
};

TEST_F(SceneTest, HooksFollowEffectiveVisibility) {
    QQuickItem* parent = Load("Item {}");
    Probe* probe = Component::Create<Probe>(parent);
    EXPECT_EQ(Calls(), "create enable");

    probe->SetUpdating(true);
    probe->Count();
    Frames();
    EXPECT_EQ(Calls(), "first frame routine");

    parent->setVisible(false);
    Frames();
    parent->setVisible(true);
    Frames();
    EXPECT_EQ(Calls(), "disable enable frame");

    probe->SetUpdating(false);
    Component::Destroy(parent);
    Frames();
    EXPECT_EQ(Calls(), "disable destroy");
}

TEST_F(SceneTest, AnItemThatQmlDeletesGetsItsLastHooks) {
    qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
    QQuickItem* loader = Load("import Probes; Loader { sourceComponent: Item { Probe {} } }");
    loader->setProperty("active", false);
    Frames();

    EXPECT_EQ(Calls(), "create enable disable destroy");
}

TEST_F(SceneTest, QueuedPopupsShowInOrderAndOthersAtOnce) {
    Popups& popups = Popups::Ins();
    const QPointer withdrawn = MakePopup("withdrawn");
    popups.Show(MakePopup("first"), true);
    popups.Show(withdrawn, true);
    popups.Show(MakePopup("second"), true);
    popups.Show(MakePopup("urgent"), false);
    withdrawn->Hide();
    EXPECT_TRUE(IsShown("first") && IsShown("urgent") && !IsShown("second"));

    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(Disappears("urgent"));
    Click("first/closeButton");

    EXPECT_TRUE(Appears("second"));
    EXPECT_EQ(popups.QueueSize(), 1);
    EXPECT_TRUE(withdrawn.isNull());
}

// The end of a session takes what waits in the queue and for it to empty, so that hiding the popup
// in front shows nothing after it, and drops the session's delayed calls and tasks, a delayed call
// being the session's unless it says otherwise. The next session's go on as before.
TEST_F(SceneTest, AnEndedSessionShowsNothingOfItsOwnLater) {
    Popups& popups = Popups::Ins();
    UIPopup* front = MakePopup("front");
    popups.Show(front, true);
    const QPointer queued = MakePopup("queued");
    popups.Show(queued, true);
    const QPointer waiting = MakePopup("waiting");
    popups.ShowWhenQueueEmpty(waiting);
    int calls = 0;
    int outlived = 0;
    bool due = false;
    int resumed = 0;
    const auto leaveForLater = [&] {
        Clock::Ins().After(1, TimeBase::Real, [&] { ++calls; });
        Clock::Ins().After(Outliving{"it says so"}, 1, TimeBase::Real, [&] { ++outlived; });
        CountWhenDue(Session::Current(), &due, &resumed);
    };
    leaveForLater();
    ASSERT_TRUE(IsShown("front"));

    Session::Ins().End();
    front->Hide();
    due = true;
    Advance(2);
    EXPECT_FALSE(IsShown("queued") || IsShown("waiting"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(outlived, 1);
    EXPECT_EQ(resumed, 0);
    ASSERT_TRUE(queued.isNull() && waiting.isNull());
    ASSERT_EQ(popups.QueueSize(), 0);

    due = false;
    leaveForLater();
    popups.Show(MakePopup("next"), true);
    popups.ShowWhenQueueEmpty(MakePopup("later"));
    EXPECT_TRUE(Appears("next"));
    due = true;
    Advance(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(outlived, 2);
    EXPECT_EQ(resumed, 1);
    Find<UIPopup>("next")->Hide();
    EXPECT_TRUE(Appears("later"));
}

// Each layer that the stage draws over the page is looked at after every frame: an item there
// that is no screen fails the test, on every one of them, unless the stage has it marked as none.
TEST_F(SceneTest, WhatALayerOverThePageShowsIsAScreenOrMarkedNone) {
    const std::span<QQuickItem* const> layers = Stage::Ins().LayersOverThePage();
    ASSERT_FALSE(layers.empty());
    for (QQuickItem* layer : layers) {
        auto* marked = new QQuickItem(layer);
        Stage::MarkNoScreen(marked);
        auto* stray = new QQuickItem(layer);
        stray->setObjectName("stray");
        EXPECT_NONFATAL_FAILURE(Frames(), "stray is shown over the page and is no screen");
        Component::DestroyNow(stray);
        Component::DestroyNow(marked);
    }
}

// The focus in a view is kept in sight when the view shrinks, but only while the focus is in it:
// once the focus has gone on to another view, which the user has then scrolled away from its
// card, a change of the first one's size scrolls neither.
TEST_F(SceneTest, AViewKeepsTheFocusInSightWhenItShrinksOnlyWhileTheFocusIsInIt) {
    Load(R"(Row {
        anchors.fill: parent
        Repeater {
            model: ["first", "second"]
            Flickable {
                objectName: modelData
                width: 150
                height: 400
                contentHeight: cards.height
                Column {
                    id: cards
                    Repeater {
                        model: 40
                        Rectangle {
                            objectName: "card" + index
                            width: 150
                            height: 50
                            activeFocusOnTab: true
                        }
                    }
                }
            }
        }
    })");
    Frames(2);
    const auto card = [this](const QString& list, int index) {
        return FindNow(list + "/card" + QString::number(index));
    };
    const auto position = [this](const QString& list) {
        return FindNow(list)->property("contentY").toReal();
    };
    card("first", 7)->forceActiveFocus(Qt::TabFocusReason);
    Frames(2);
    ASSERT_EQ(position("first"), 0);
    FindNow("first")->setHeight(300);
    Frames(2);
    EXPECT_GT(position("first"), 0) << "the focused card went out of sight as the view shrank";

    card("second", 3)->forceActiveFocus(Qt::TabFocusReason);
    Frames(2);
    FindNow("second")->setProperty("contentY", 1000);
    const qreal first = position("first");
    FindNow("first")->setHeight(200);
    FindNow("first")->setProperty("contentY", 0);
    FindNow("first")->setHeight(250);
    Frames(2);
    EXPECT_EQ(position("second"), 1000) << "the view the user scrolled went back to its card";
    EXPECT_EQ(position("first"), 0) << "the view the focus has left went back to its card";
    EXPECT_NE(first, 0);
}

TEST_F(SceneTest, AModalPopupKeepsInputFromThePage) {
    QQuickItem* page =
        Load(R"(Button { objectName: "page"; property int clicks; onClicked: clicks++ })");
    int backs = 0;
    Popups::Ins().backPressed.Add(nullptr, [&] { ++backs; });
    UIPopup* popup = MakePopup("locked", "dismissible: false");
    Popups::Ins().Show(popup, false);

    Click("page");
    PressKey(Qt::Key_Escape);
    for (int press = 0; press < 3; ++press) {
        PressKey(Qt::Key_Tab);
        EXPECT_TRUE(Find("inside")->hasActiveFocus());
    }

    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(page->property("clicks"), 0);
    EXPECT_EQ(backs, 0);
}

TEST_F(SceneTest, FocusThatFallsToTheWindowReturnsToThePopupWithoutTheKeyboardRing) {
    UIPopup* popup = MakePopup("open");
    Popups::Ins().Show(popup, false);
    Frames();

    popup->setFocus(false);
    Frames(2);
    EXPECT_TRUE(popup->hasActiveFocus());
    for (const QString name : {"inside", "closeButton"})
        EXPECT_FALSE(Find(name)->property("visualFocus").toBool()) << name.toStdString();
}

// What is drawn over the front screen and lies in no screen, as the boot's intro lies over its
// splash, takes the Tab key from the screen, and Tab goes round it.
TEST_F(SceneTest, WhatLiesOverTheFrontScreenOutsideEveryScreenIsOnItsTabRound) {
    Load(R"(Item {
        anchors.fill: parent
        UIView { objectName: "splash"; shownAtStart: true; anchors.fill: parent }
        Button { objectName: "over"; text: "Next" }
        Button { objectName: "alsoOver"; x: 100; text: "Skip" }
    })");
    Find("splash")->forceActiveFocus();
    Frames();
    for (const QString name : {"over", "alsoOver", "over"}) {
        PressKey(Qt::Key_Tab);
        const QQuickItem* focused = Stage::Ins().Window()->activeFocusItem();
        EXPECT_EQ(focused ? focused->objectName() : QString(), name);
    }
}

// What is typed while a screen that holds the typing is in front goes into the page's field that
// comes into sight under it, once it has gone; when none does, it goes nowhere, not to what has the
// keyboard then.
TEST_F(SceneTest, WhatIsTypedWhileALoaderIsInFrontGoesIntoThePagesFieldOrNowhere) {
    ASSERT_TRUE(Eventually([] { return Stage::Ins().Window()->isActive(); }));
    for (const bool fieldComes : {true, false}) {
        const std::unique_ptr<QQuickItem> page(Load(R"(Item {
            anchors.fill: parent
            Button { objectName: "beneath"; property int clicks; onClicked: clicks++ }
            TextField { objectName: "field"; y: 60; visible: false; PageField.main: true }
        })"));
        auto* field = page->findChild<QQuickItem*>("field");
        Find("beneath")->forceActiveFocus(Qt::TabFocusReason);
        UIPopup* loader = MakePopup("loader", "holdsTyping: true");
        Popups::Ins().Show(loader, false);
        Frames();
        for (const char key : {'h', 'i'})
            QTest::keyClick(Stage::Ins().Window(), key);
        QTest::keyClick(Stage::Ins().Window(), Qt::Key_Return);
        field->setVisible(fieldComes);
        loader->Hide();
        Advance(1);
        EXPECT_EQ(field->property("text").toString(), fieldComes ? "hi" : "") << fieldComes;
        EXPECT_EQ(Find("beneath")->property("clicks").toInt(), 0) << fieldComes;
        EXPECT_EQ(Stage::Ins().Window()->activeFocusItem(), fieldComes ? field : Find("beneath"))
            << fieldComes;
    }
}

// A loader that comes over a page whose field has the keyboard already, as one over the chat while
// a request is on its way: what is typed while it is in front or going goes into that field once it
// has gone, before what is typed after.
TEST_F(SceneTest, WhatIsTypedWhileALoaderIsOverTheFieldThatHasTheKeyboardGoesIntoItInOrder) {
    ASSERT_TRUE(Eventually([] { return Stage::Ins().Window()->isActive(); }));
    const std::unique_ptr<QQuickItem> page(Load(R"(Item {
        anchors.fill: parent
        TextField { objectName: "field"; visible: false; PageField.main: true }
    })"));
    auto* field = page->findChild<QQuickItem*>("field");
    field->setVisible(true);
    Frames();
    ASSERT_EQ(Stage::Ins().Window()->activeFocusItem(), field);
    UIPopup* loader = MakePopup("loader", "holdsTyping: true");
    Popups::Ins().Show(loader, false);
    Frames();
    QTest::keyClick(Stage::Ins().Window(), 'q');
    loader->Hide();
    Frames();
    ASSERT_EQ(loader->CurrentPhase(), Panel::Phase::Hiding);
    QTest::keyClick(Stage::Ins().Window(), 'u');
    Advance(1);
    QTest::keyClick(Stage::Ins().Window(), 'e');
    EXPECT_EQ(field->property("text").toString(), "que");
    EXPECT_EQ(Stage::Ins().Window()->activeFocusItem(), field);
}

// The boot's splash stands for the main page as it goes: what is typed meanwhile, Enter with it,
// goes into the page's field once the splash has gone. While it is in front, its own controls
// (the sign-in buttons) take the keys.
TEST_F(SceneTest, WhatIsTypedWhileAViewThatStandsForThePageGoesGoesIntoThePagesField) {
    ASSERT_TRUE(Eventually([] { return Stage::Ins().Window()->isActive(); }));
    const std::unique_ptr<QQuickItem> page(Load(R"(Item {
        anchors.fill: parent
        TextField { objectName: "field"; property int sent; onAccepted: sent++; PageField.main: true }
        UIView {
            objectName: "splash"; holdsTyping: true; shownAtStart: true; anchors.fill: parent
            Button { objectName: "signIn"; property int clicks; onClicked: clicks++ }
        }
    })"));
    auto* field = page->findChild<QQuickItem*>("field");
    auto* splash = qobject_cast<Panel*>(page->findChild<QQuickItem*>("splash"));
    QQuickItem* signIn = page->findChild<QQuickItem*>("signIn");
    Advance(1);
    signIn->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(Stage::Ins().Window(), Qt::Key_Space);
    EXPECT_EQ(signIn->property("clicks").toInt(), 1) << "a view in front holds no keys";
    splash->AnimateOut();
    Frames();
    ASSERT_EQ(splash->CurrentPhase(), Panel::Phase::Hiding);
    for (const char key : {'h', 'i'})
        QTest::keyClick(Stage::Ins().Window(), key);
    QTest::keyClick(Stage::Ins().Window(), Qt::Key_Return);
    Advance(1);
    EXPECT_EQ(field->property("text").toString(), "hi");
    EXPECT_EQ(field->property("sent").toInt(), 1);
    EXPECT_EQ(signIn->property("clicks").toInt(), 1);
    EXPECT_EQ(Stage::Ins().Window()->activeFocusItem(), field);
}

// A press on a window that is not active makes it active only after the keys typed just after it
// have come. What is held while the splash goes, and what is typed once it has gone, wait for the
// window and go into the page's field in the order they were typed.
TEST_F(SceneTest, WhatIsTypedBeforeTheWindowIsActiveWaitsForItInOrder) {
    const std::unique_ptr<QQuickItem> page(Load(R"(Item {
        anchors.fill: parent
        TextField { objectName: "field"; PageField.main: true }
        UIView { objectName: "splash"; holdsTyping: true; shownAtStart: true; anchors.fill: parent }
    })"));
    auto* field = page->findChild<QQuickItem*>("field");
    auto* splash = qobject_cast<Panel*>(page->findChild<QQuickItem*>("splash"));
    Advance(1);
    QWindow other;
    other.show();
    other.requestActivate();
    ASSERT_TRUE(Eventually([] { return !Stage::Ins().Window()->isActive(); }));
    splash->AnimateOut();
    Frames();
    ASSERT_EQ(splash->CurrentPhase(), Panel::Phase::Hiding);
    for (const char key : {'h', 'i'})
        QTest::keyClick(Stage::Ins().Window(), key);
    Advance(1);
    ASSERT_EQ(splash->CurrentPhase(), Panel::Phase::Hidden);
    QTest::keyClick(Stage::Ins().Window(), 'm');
    EXPECT_EQ(field->property("text").toString(), "");

    Stage::Ins().Window()->requestActivate();
    ASSERT_TRUE(Eventually([] { return Stage::Ins().Window()->isActive(); }));
    EXPECT_EQ(field->property("text").toString(), "him");
    QTest::keyClick(Stage::Ins().Window(), 'o');
    EXPECT_EQ(field->property("text").toString(), "himo");
    EXPECT_EQ(Stage::Ins().Window()->activeFocusItem(), field);
}

// The screens are taken from the panels that exist, not from a walk of the scene: those open in
// the stage come back to front as they are drawn, whatever order they were made in, and one that
// has gone, is hidden or lies outside the stage is not among them.
TEST_F(SceneTest, TheOpenScreensAreThoseOfTheStageInTheOrderTheyAreDrawn) {
    Load(R"(Item {
        anchors.fill: parent
        UIView { objectName: "raised"; z: 2; shownAtStart: true; anchors.fill: parent }
        UIView {
            objectName: "under"; shownAtStart: true; anchors.fill: parent
            UIView { objectName: "within"; shownAtStart: true; anchors.fill: parent }
        }
        UIView { objectName: "closed"; anchors.fill: parent }
    })");
    QQmlComponent source(&Stage::Ins().Qml());
    source.setData("import Vela.Engine\nUIView { shownAtStart: true }", QUrl("qrc:/apart.qml"));
    const std::unique_ptr<QObject> apart(source.create());
    ASSERT_TRUE(apart) << source.errorString().toStdString();
    const auto names = [] {
        QStringList open;
        for (const Panel* screen : Covers::OpenScreens())
            open << screen->objectName();
        return open.join(' ');
    };

    EXPECT_EQ(names(), "under within raised");
    delete Find("under/within");
    EXPECT_EQ(names(), "under raised");
}

TEST_F(SceneTest, TextsFallBackToEnglish) {
    Localization::Ins().SetLanguage("xx-XX");
    Restart();

    EXPECT_EQ(Localization::Ins().Language(), "xx-XX");
    EXPECT_EQ(Localization::Ins().Translate("TXT_CONTROL_CLOSE"), "Close");
    EXPECT_EQ(Load(R"(Label { text: qsTrId("TXT_CONTROL_CLOSE") })")->property("text"), "Close");
}

// Under Qt 6.4 this read the freed items, as a page whose list lost a row while it was resized did.
TEST_F(SceneTest, ALayoutThatLosesItemsAndIsResizedBeforeItsPolishArrangesWhatIsLeft) {
    for (const QByteArray layout : {"RowLayout", "ColumnLayout", "GridLayout"}) {
        SCOPED_TRACE(layout.toStdString());
        QQuickItem* outer = Load(R"(
            Item {
                property alias inner: inner
                function dropRow() { rows.remove(0) }
                ListModel {
                    id: rows
                    ListElement { size: 10 }
                    ListElement { size: 10 }
                    ListElement { size: 10 }
                }
                ColumnLayout {
                    width: parent.width
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: inner.implicitHeight
                        )" + layout +
                                 R"( {
                            id: inner
                            width: parent.width
                            Repeater {
                                model: rows
                                Rectangle { implicitWidth: size; implicitHeight: size }
                            }
                        }
                    }
                }
            })");
        outer->setWidth(100);
        Frames(2);
        for (int removed = 0; removed < 2; ++removed) {
            QMetaObject::invokeMethod(outer, "dropRow");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            outer->setWidth(outer->width() + 50);
        }
        // The one item that is left.
        const auto* inner = outer->property("inner").value<QQuickItem*>();
        EXPECT_EQ(inner->implicitWidth() + inner->implicitHeight(), 10 + 10);
        delete outer;
    }
}

} // namespace
} // namespace zemko
