#include "app/common/dialogs/confirm_dialog.h"
#include "platform/engine/scene/covers.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/scene/stage.h"
#include "tests/support/journey/journey.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTest>

namespace vela::test {
namespace {

using namespace zemko;

/// The screens that leave what lies beneath them usable: the notices, and the voice chat's
/// floating player. Every other one takes each press and turn of the wheel on its area.
const QStringList kLettingPressesThrough{"SoundBubble", "QuestProgress", "MiniNotification"};

/// The name that a layout shows by as a popup, or none when its root is no popup.
QString PopupName(const QString& layout, const QUrl& file) {
    QFile source(':' + file.path());
    if (!source.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression root(R"(^(\w+) \{$)", QRegularExpression::MultilineOption);
    const QString type = root.match(QString::fromUtf8(source.readAll())).captured(1);
    for (const char* space : {"vela::", "zemko::"}) {
        const QMetaType meta = QMetaType::fromName((space + type + '*').toUtf8());
        if (meta.isValid() && meta.metaObject() &&
            meta.metaObject()->inherits(&UIPopup::staticMetaObject))
            return layout.endsWith("Popup") ? layout.chopped(5) : layout;
    }
    return {};
}

/// Every popup that the app can show by name.
QStringList PopupNames() {
    QStringList names;
    const QHash<QString, QUrl>& layouts = Stage::Ins().Layouts();
    for (auto layout = layouts.begin(); layout != layouts.end(); ++layout) {
        if (const QString name = PopupName(layout.key(), layout.value()); !name.isEmpty())
            names << name;
    }
    names.sort();
    return names;
}

/// The views and drawers of the loaded scenes, but the main screen, which is the page itself.
QStringList ViewNames() {
    QStringList names;
    for (const Panel* panel : FindInTree<Panel>(Stage::Ins().Root())) {
        if (!qobject_cast<const UIPopup*>(panel) && panel->name != "Main")
            names << panel->name;
    }
    names.sort();
    return names;
}

QString Describe(const QQuickItem* item) {
    if (!item)
        return "nothing";
    QStringList line;
    for (; item && line.size() < 3; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            line.prepend(item->objectName());
    }
    return line.isEmpty() ? "an unnamed item" : line.join('/');
}

/// Every screen that the app can open over a page, each opened over the chat.
class CoversJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        WaitForMain();
    }

    /// Whether `item` is the screen's, or that of a screen in front of it.
    static bool HeldBy(const Panel* screen, const QQuickItem* item) {
        if (!item)
            return false;
        if (screen == item || screen->isAncestorOf(item) ||
            Stage::Ins().LayerItem(Stage::Layer::Overlay)->isAncestorOf(item))
            return true;
        const std::vector<Panel*> open = Covers::OpenScreens();
        const auto at = std::ranges::find(open, screen);
        return std::any_of(at == open.end() ? at : at + 1, open.end(), [&](const Panel* front) {
            return front == item || front->isAncestorOf(item);
        });
    }

    /// Whether the item is one that acts on a press.
    static bool IsControl(const QQuickItem* item) {
        return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput") ||
               item->inherits("QQuickTextEdit") || item->inherits("QQuickMouseArea") ||
               item->inherits("QQuickFlickable");
    }

    /// A press and a notch of the wheel at each point of a grid over the screen's area go to
    /// the screen, between its controls too. While it goes, none of its own controls acts on
    /// them either: what started its hide acted once.
    void ExpectTakesEveryPress(Panel* screen, const QString& when) {
        const bool going = screen->CurrentPhase() == Panel::Phase::Hiding;
        const auto held = [&](const QQuickItem* taker) {
            return HeldBy(screen, taker) &&
                   !(going && screen->isAncestorOf(taker) && IsControl(taker));
        };
        const QRectF area = screen->mapRectToScene(screen->boundingRect()) &
                            QRectF(QPointF(), Stage::Ins().Window()->size());
        ASSERT_FALSE(area.isEmpty()) << screen->name.toStdString();
        QStringList through;
        for (qreal y = area.top() + 10; y < area.bottom(); y += 20) {
            for (qreal x = area.left() + 10; x < area.right(); x += 20) {
                if (const QQuickItem* taker = PressTaker({x, y}); !held(taker))
                    through << QString("a press at %1,%2 to %3").arg(x).arg(y).arg(Describe(taker));
                if (const QQuickItem* taker = WheelTaker({x, y}); !held(taker))
                    through
                        << QString("the wheel at %1,%2 to %3").arg(x).arg(y).arg(Describe(taker));
            }
        }
        EXPECT_THAT(through, testing::IsEmpty()) << (screen->name + ' ' + when).toStdString();
    }

    /// The keyboard goes to the screen from the moment it opens, not to the field of the page
    /// that had it: a letter typed goes nowhere beneath, and Tab goes to one of its items.
    void ExpectHoldsTheKeyboard(Panel* screen, QQuickItem* beneath) {
        const std::string name = screen->name.toStdString();
        const QString typed = beneath->property("text").toString();
        QQuickItem* focused = Stage::Ins().Window()->activeFocusItem();
        EXPECT_TRUE(HeldBy(screen, focused))
            << name << " left the focus on " << Describe(focused).toStdString();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, {}, "x");
        QCoreApplication::sendEvent(Stage::Ins().Window(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, {}, "x");
        QCoreApplication::sendEvent(Stage::Ins().Window(), &release);
        PressKey(Qt::Key_Tab);
        focused = Stage::Ins().Window()->activeFocusItem();
        EXPECT_TRUE(HeldBy(screen, focused))
            << name << ": Tab went to " << Describe(focused).toStdString();
        EXPECT_EQ(beneath->property("text").toString(), typed) << name << " let a letter through";
    }

    /// Shows a popup or a view as its name alone does, with the keyboard in the chat's field,
    /// and checks it while it comes in, once it is shown and while it goes.
    void CheckShownByName(const QString& name) {
        QQuickItem* field = Find("generalChat/chatInput");
        field->forceActiveFocus(Qt::TabFocusReason);
        Frames();
        Panel* screen = Open(name);
        const QPointer<Panel> shown = screen;
        if (!screen->modal) {
            EXPECT_TRUE(kLettingPressesThrough.contains(name)) << name.toStdString();
            Close(shown);
            return;
        }
        // Part way in, as a page that slides in from the side.
        Advance(0.05);
        ASSERT_TRUE(shown && shown->Openness() < 1);
        ExpectTakesEveryPress(shown, "coming in");
        ExpectHoldsTheKeyboard(shown, field);
        Advance(0.6);
        ASSERT_TRUE(shown) << name.toStdString() << " went by itself";
        ExpectTakesEveryPress(shown, "shown");
        ExpectTabReachesEachControl(shown);
        ExpectTabGoesRound(shown);
        Close(shown);
        ExpectTheSecondClickHeld(name);
    }

    /// Each button and field of the screen that a press reaches is on its Tab round.
    void ExpectTabReachesEachControl(Panel* screen) {
        const QList<QQuickItem*> round = TabRound(screen);
        for (const QQuickItem* control : PressableControls()) {
            EXPECT_TRUE(round.contains(control))
                << screen->name.toStdString() << ": Tab never reaches "
                << Describe(control).toStdString();
        }
    }

    static Panel* Open(const QString& name) {
        if (UIPopup* popup = Popups::Ins().Create(name)) {
            Popups::Ins().Show(popup, false);
            return popup;
        }
        const std::vector<Panel*> panels = FindInTree<Panel>(Stage::Ins().Root());
        Panel* view = *std::ranges::find(panels, name, &Panel::name);
        view->AnimateIn();
        return view;
    }

    static void Hide(Panel* screen) {
        if (auto* popup = qobject_cast<UIPopup*>(screen))
            popup->Hide();
        else if (screen)
            screen->AnimateOut();
    }

    /// A press on the screen, as on a button that closes it, and it goes: a second press there
    /// within the platform's double-click interval goes to nothing, even once the screen has
    /// gone, and one after the interval goes where it lands.
    void ExpectTheSecondClickHeld(const QString& name) {
        const QPointer<Panel> screen = Open(name);
        Advance(0.6);
        ASSERT_TRUE(screen && screen->IsOpen()) << name.toStdString();
        const QPointF on = (screen->mapRectToScene(screen->boundingRect()) &
                            QRectF(QPointF(), Stage::Ins().Window()->size()))
                               .center();
        const QStyleHints* hints = QGuiApplication::styleHints();
        const double interval = hints->mouseDoubleClickInterval() / 1000.0;
        const double pressed = Clock::Ins().RealTime();
        PressTaker(on);
        Hide(screen);
        // Until it has gone, or for as long as the interval lets a second click come.
        while (screen && screen->CurrentPhase() != Panel::Phase::Hidden &&
               Clock::Ins().RealTime() - pressed < interval - 0.05)
            Frames();
        const QPointF near = on + QPointF(1, 1) * (hints->mouseDoubleClickDistance() / 2);
        const QQuickItem* second = PressTaker(near);
        EXPECT_TRUE(second == nullptr)
            << name.toStdString() << (screen ? " going" : " gone") << ": the second click went to "
            << Describe(second).toStdString();
        Advance(interval + 0.05);
        EXPECT_NE(PressTaker(on), nullptr)
            << name.toStdString() << ": a press after the interval went nowhere";
        Close(nullptr);
    }

    void Close(Panel* screen) {
        const QPointer<Panel> open = screen;
        Hide(screen);
        // Part way out.
        Frames();
        if (open && open->modal && open->CurrentPhase() == Panel::Phase::Hiding)
            ExpectTakesEveryPress(open, "going");
        // What closing a popup leads to goes too.
        for (int round = 0; round < 3 || (round < 6 && !Popups::Ins().Open().isEmpty()); ++round) {
            Popups::Ins().HideAll();
            Advance(1);
        }
        Advance(0.6);
        ASSERT_TRUE(!open || !open->IsOpen());
        for (const UIPopup* popup : Popups::Ins().Open())
            ADD_FAILURE() << popup->name.toStdString() << " is still open";
    }

    /// The texts of the fields of the screen.
    static std::map<QQuickItem*, QString> FieldTexts(const Panel* screen) {
        std::map<QQuickItem*, QString> texts;
        for (QQuickItem* item : FindInTree<QQuickItem>(const_cast<Panel*>(screen))) {
            if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
                texts[item] = item->property("text").toString();
        }
        return texts;
    }

    /// What the Tab key goes through in the screen, from its first item.
    static QList<QQuickItem*> TabRound(Panel* screen) {
        QList<QQuickItem*> round;
        for (QQuickItem* item = screen->nextItemInFocusChain(true);
             item && screen->isAncestorOf(item) && !round.contains(item) && round.size() < 40;
             item = item->nextItemInFocusChain(true))
            round << item;
        return round;
    }

    /// Types a letter, which goes into the focused field if it is one, and into no other.
    void TypeLetter(Panel* screen, const std::string& where) {
        const std::map<QQuickItem*, QString> before = FieldTexts(screen);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, {}, "x");
        QCoreApplication::sendEvent(Stage::Ins().Window(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, {}, "x");
        QCoreApplication::sendEvent(Stage::Ins().Window(), &release);
        Frames();
        QQuickItem* focused = Stage::Ins().Window()->activeFocusItem();
        for (const auto& [field, text] : FieldTexts(screen)) {
            const QString was = before.contains(field) ? before.at(field) : QString();
            const QString wanted = field == focused && field->property("readOnly") != true &&
                                           was.size() < field->property("maximumLength").toInt()
                                       ? was + 'x'
                                       : was;
            EXPECT_EQ(text, wanted) << where << ": " << Describe(field).toStdString()
                                    << ", with the focus on " << Describe(focused).toStdString();
        }
    }

    /// From its first field, Tab goes through the screen's items in their order and round to the
    /// first, Shift+Tab the other way round, with each key in the item that shows the focus.
    void ExpectTabGoesRound(Panel* screen, bool thenEscape = true) {
        const QList<QQuickItem*> round = TabRound(screen);
        if (round.size() < 2)
            return;
        const auto field = std::ranges::find_if(
            round, [](const QQuickItem* item) { return item->inherits("QQuickTextInput"); });
        QQuickItem* start = field == round.end() ? round.first() : *field;
        start->forceActiveFocus(Qt::TabFocusReason);
        Frames();
        const std::string name = screen->name.toStdString();
        TypeLetter(screen, name + " at the start");
        QList<QQuickItem*> forward{start};
        for (int presses = 0; presses < 30; ++presses) {
            PressKey(Qt::Key_Tab);
            QQuickItem* focused = Stage::Ins().Window()->activeFocusItem();
            // A popup that comes in front meanwhile, such as the request for a rating, takes it.
            if (Covers::OpenScreens().back() != screen)
                return;
            ASSERT_TRUE(focused && screen->isAncestorOf(focused))
                << name << ": Tab went to " << Describe(focused).toStdString();
            TypeLetter(screen, name + " after Tab");
            if (focused == start)
                break;
            forward << focused;
        }
        QStringList visited;
        for (const QQuickItem* item : forward)
            visited << Describe(item);
        ASSERT_EQ(Stage::Ins().Window()->activeFocusItem(), start)
            << name << " is no round: " << visited.join(", ").toStdString();
        for (qsizetype back = forward.size() - 1; back >= 0; --back) {
            PressKey(Qt::Key_Tab, Qt::ShiftModifier);
            QQuickItem* focused = Stage::Ins().Window()->activeFocusItem();
            ASSERT_EQ(focused, forward[back])
                << name << ": Shift+Tab went to " << Describe(focused).toStdString() << " for "
                << Describe(forward[back]).toStdString();
            TypeLetter(screen, name + " after Shift+Tab");
        }
        if (!thenEscape)
            return;
        const std::map<QQuickItem*, QString> before = FieldTexts(screen);
        const QPointer<Panel> open = screen;
        PressKey(Qt::Key_Escape);
        if (!open)
            return;
        for (const auto& [item, text] : FieldTexts(screen))
            EXPECT_EQ(text, before.at(item))
                << name << ": Esc typed into " << Describe(item).toStdString();
    }
};

/// The screens, shared out among a few runs of the app so that each ends in good time.
class EveryCoverJourney : public CoversJourney, public testing::WithParamInterface<int> {
public:
    static constexpr int kShares = 6;
};

TEST_P(EveryCoverJourney, TakesEveryPressAndHoldsTheTabKey) {
    const QStringList popups = PopupNames();
    const QStringList views = ViewNames();
    ASSERT_TRUE(popups.contains("LoginByEmail") && views.contains("MiniGame"));
    const QStringList names = popups + views;
    for (qsizetype index = GetParam(); index < names.size(); index += kShares) {
        SCOPED_TRACE(names[index].toStdString());
        CheckShownByName(names[index]);
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, EveryCoverJourney, testing::Range(0, EveryCoverJourney::kShares));

TEST_F(CoversJourney, EachScreenOfTheQuizTakesEveryPressAndHoldsTheTabKey) {
    Click("gamesTab");
    ASSERT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
    Click("buttonPlay");
    ASSERT_TRUE(Appears("ButtonStratGame"));
    Advance(0.6);
    auto* quiz = Find<Panel>("MiniGame");
    ExpectTakesEveryPress(quiz, "at the start");
    Click("ButtonStratGame");
    ASSERT_TRUE(Appears("inputTopic"));
    Advance(0.6);
    ExpectTakesEveryPress(quiz, "at the subject");
    ExpectTabGoesRound(quiz, false);
    Type("inputTopic", "Space");
    Click("ButtonNextSelectTopic");
    ASSERT_TRUE(Appears("optionA"));
    Advance(0.6);
    ExpectTakesEveryPress(quiz, "at a question");
    EXPECT_FALSE(IsShown("IntroduceMiniGame"));
}

/// How the user presses "Play" on the games' introduction: a click, or Enter.
class PlayTwiceJourney : public CoversJourney, public testing::WithParamInterface<bool> {};

// "Play (-1 credit)" pressed, and pressed again at once while the introduction fades: its guard
// takes the second press, so that one play is charged, where the button, which does not ask
// whether its screen is still open, would start a second. The second click lands out of a double
// click's distance from the first, which would hold it otherwise.
TEST_P(PlayTwiceJourney, APopupThatGoesTakesEveryTapAndKeyUntilItHasGone) {
    const bool byKey = GetParam();
    Click("gamesTab");
    QQuickItem* play = Find("IntroduceMiniGame/buttonPlay");
    Advance(0.6);
    const QPoint on = play->mapToScene(play->boundingRect().center()).toPoint();
    const QPoint aside =
        on + QPoint(QGuiApplication::styleHints()->mouseDoubleClickDistance() + 20, 0);
    ASSERT_TRUE(play->contains(play->mapFromScene(aside)));
    play->forceActiveFocus(Qt::TabFocusReason);
    Frames();
    QWindow* window = Stage::Ins().Window();
    const auto press = [&](QPoint at) {
        if (byKey)
            QTest::keyClick(window, Qt::Key_Return);
        else
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
    };
    press(on);
    ASSERT_TRUE(IsShown("IntroduceMiniGame")) << "it went at once";
    press(aside);
    ASSERT_TRUE(Appears("ButtonStratGame"));
    Advance(1);
    EXPECT_EQ(Services().router.Requests("playGame").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(ByTapAndKey, PlayTwiceJourney, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Enter" : "Tap";
                         });

// With the keyboard, over a confirmation that waits beneath: Enter on "Yes", and Enter again as it
// fades out, act once, and on nothing beneath; the one beneath then has the keys. The watch that
// keeps the focus in the front screen, the one beneath as soon as the other hides, leaves it with
// the one that goes until it has gone, where it would hand the second Enter to the one beneath.
TEST_F(CoversJourney, APopupThatGoesHoldsTheKeysUntilItHasGone) {
    int beneath = 0;
    int yes = 0;
    ConfirmDialog::ShowNoQueue(
        "Leave the chat?", "It is kept.", [&beneath] { ++beneath; }, [&beneath] { ++beneath; });
    ConfirmDialog::ShowNoQueue(
        "Delete this chat?", "The messages will be gone for good.", [&yes] { ++yes; }, [] {});
    Advance(0.6);
    const QList<UIPopup*> open = Popups::Ins().Open();
    ASSERT_EQ(open.size(), 2);
    const QPointer<UIPopup> first = open.first();
    QQuickItem* onTop = nullptr;
    for (QQuickItem* item : FindInTree<QQuickItem>(open.last())) {
        if (item->objectName() == "yesButton")
            onTop = item;
    }
    ASSERT_TRUE(onTop);
    onTop->forceActiveFocus(Qt::TabFocusReason);
    Frames();
    PressKey(Qt::Key_Return);
    ASSERT_EQ(yes, 1);
    Advance(0.04);
    ASSERT_EQ(Popups::Ins().Open().size(), 1) << "the one on top went at once";
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Space);
    Advance(1);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(beneath, 0);
    ASSERT_TRUE(first && first->IsOpen());
    const QQuickItem* focused = Stage::Ins().Window()->activeFocusItem();
    EXPECT_TRUE(focused && (focused == first || first->isAncestorOf(focused)))
        << Describe(focused).toStdString();
}

// The Prompts viewer's close button clicked twice, 100 or 300 ms apart: the viewer goes, and the
// second click, on the card beneath once it has gone, opens nothing. A click there after the
// double-click interval, or one as soon but out of its distance, opens the card beneath.
TEST_F(CoversJourney, ADoubleClickOnTheButtonThatClosesACoverReachesNothingBeneath) {
    Click("promptsTab");
    ASSERT_TRUE(Appears("guideCell"));
    Advance(1);
    QWindow* window = Stage::Ins().Window();
    const QStyleHints* hints = QGuiApplication::styleHints();
    const auto closeTwice = [&](int apartMs, QPoint moved) {
        Click("guideCell");
        QQuickItem* close = Find("ImageBrower/closeButton");
        Advance(0.6);
        const QPoint on = close->mapToScene(close->boundingRect().center()).toPoint();
        QTest::mouseClick(window, Qt::LeftButton, {}, on);
        Advance(apartMs / 1000.0);
        QTest::mouseClick(window, Qt::LeftButton, {}, on + moved);
        Advance(1);
        const bool opened = IsShown("ImageBrower");
        Popups::Ins().HideAll();
        Advance(1);
        return opened;
    };
    for (const int apart : {100, 300}) {
        EXPECT_FALSE(closeTwice(apart, {})) << apart << " ms apart";
        EXPECT_FALSE(closeTwice(apart, QPoint(1, 1) * (hints->mouseDoubleClickDistance() / 2)))
            << apart << " ms apart, a little moved";
    }
    EXPECT_TRUE(closeTwice(hints->mouseDoubleClickInterval() + 50, {})) << "after the interval";
    EXPECT_TRUE(closeTwice(300, {hints->mouseDoubleClickDistance() + 20, 0}))
        << "out of its distance";
}

/// The keys typed as the quiz opens, that many milliseconds after Enter on "Play".
class QuizOpeningJourney : public CoversJourney, public testing::WithParamInterface<int> {};

// Games, Tab to "Play (-1 credit)" and Enter, then Tab and Enter at once or 30 ms later: the quiz
// holds the keyboard from the moment it is asked to open, before its start screen is there, so that
// neither key reaches the main screen beneath it.
TEST_P(QuizOpeningJourney, TheQuizHoldsTheKeysTypedAsItOpens) {
    Click("gamesTab");
    ASSERT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
    Advance(0.6);
    for (int presses = 0; presses < 30; ++presses) {
        if (QQuickItem* focused = Stage::Ins().Window()->activeFocusItem();
            focused && focused->objectName() == "buttonPlay")
            break;
        PressKey(Qt::Key_Tab);
    }
    ASSERT_EQ(Stage::Ins().Window()->activeFocusItem()->objectName(), "buttonPlay");
    QWindow* window = Stage::Ins().Window();
    QTest::keyClick(window, Qt::Key_Return);
    Advance(GetParam() / 1000.0);
    ASSERT_TRUE(Find<Panel>("MiniGame")->IsOpen());
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Return);
    Advance(0.6);
    for (const UIPopup* popup : Popups::Ins().Open())
        ADD_FAILURE() << "the keys opened " << popup->name.toStdString();
    ASSERT_TRUE(Appears("ButtonStratGame"));
    const auto* quiz = Find<Panel>("MiniGame");
    const QQuickItem* focused = Stage::Ins().Window()->activeFocusItem();
    EXPECT_TRUE(focused && (focused == quiz || quiz->isAncestorOf(focused)))
        << "the keyboard is on " << Describe(focused).toStdString();
}

INSTANTIATE_TEST_SUITE_P(AfterPlay, QuizOpeningJourney, testing::Values(0, 30),
                         [](const testing::TestParamInfo<int>& info) {
                             return "At" + std::to_string(info.param) + "ms";
                         });

// A form on a page goes round the main screen: its fields, the tab bar and the header.
TEST_F(CoversJourney, TheCompanionsFormHoldsTheTabKeyInTheMainScreen) {
    Click("companionsTab");
    Advance(1);
    Click("createAiButton");
    Advance(0.5);
    Click("confirmButton");
    ASSERT_TRUE(Appears("nameInput"));
    Advance(0.5);
    ExpectTabGoesRound(Find<Panel>("Main"), false);
}

// The stage looks for a layout by its name in the modules' folders alone: one that stands
// anywhere else below their root would be shown by no screen that asks for it.
TEST_F(CoversJourney, EveryLayoutIsFoundByItsName) {
    const QHash<QString, QUrl> every = Stage::Ins().Layouts();
    ASSERT_GT(every.size(), 100);
    for (auto layout = every.cbegin(); layout != every.cend(); ++layout)
        EXPECT_TRUE(Stage::Ins().HasLayout(layout.key())) << layout->toString().toStdString();
}

} // namespace
} // namespace vela::test
