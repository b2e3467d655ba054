#include "app/common/dialogs/mini_notification_popup.h"
#include "app/screens/sign_in/login_popups.h"
#include "framework/data/records/user_tutorial.h"
#include "framework/ui/tutorial/tutorial_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene/stage.h"
#include "tests/journeys/chat/chat_journey.h"

namespace vela::test {
namespace {

class ChatTutorialJourney : public ChatJourney {
protected:
    ChatTutorialJourney() { SetTutorialsEnabled(true); }

    static constexpr const char* kStopTip =
        "Answers are written as you watch: Stop generating ends one early.";

    /// The answer has ended before the tip about stopping could be read: the tip stays until it is
    /// whole and some seconds more, and then goes by itself.
    void ExpectTheTipAboutStoppingToBeRead() {
        const QString tip = kStopTip;
        // Not the text that sets the card's size, which is there from the start.
        ASSERT_TRUE(Eventually(
            [&] { return IsShown("instructionCard") && TextOf("instructionText") == tip; }));
        Advance(3.5);
        EXPECT_TRUE(ShowsText(tip));
        Advance(1);
        EXPECT_FALSE(ShowsText(tip));
        EXPECT_TRUE(UserTutorial::Ins().IsTutorialPlayed(1));
    }
};

TEST_F(ChatTutorialJourney, AnotherButtonEndsTheChatTutorial) {
    // A tap while the tip is written only completes it.
    ASSERT_TRUE(Eventually([this] { return TextOf("instructionText").endsWith("suggestion."); }));
    OpenTab("voice");
    EXPECT_TRUE(Eventually([] { return UserTutorial::Ins().IsTutorialPlayed(1); }));
    EXPECT_FALSE(ShowsText("Not sure where to start?"));
}

TEST_F(ChatTutorialJourney, ATapBesideTheTipReachesThePageWhileTheTipIsWritten) {
    ASSERT_TRUE(Appears("instructionCard"));
    ASSERT_FALSE(TextOf("instructionText").endsWith("suggestion."));
    Click("accountButton");
    EXPECT_TRUE(Appears("Account/pageInfo"));
    EXPECT_TRUE(Eventually([] { return UserTutorial::Ins().IsTutorialPlayed(1); }));
}

// Once written, the tip waits for what it points at, and its card takes no taps: a tap on it
// reaches what lies beneath, here a button over the whole page, which ends a tip that is not forced
// as any other button does.
TEST_F(ChatTutorialJourney, ATapOnTheTipsCardReachesTheButtonBeneath) {
    ASSERT_FALSE(TutorialManager::Ins().IsTutorialPlaying());
    QQuickItem* beneath = Load(R"(Pressable {
        property int taps: 0
        objectName: "beneath"
        anchors.fill: parent
        z: 100
        text: "Beneath"
        onClicked: taps += 1
    })");
    ASSERT_TRUE(Eventually([this] { return TextOf("instructionText").endsWith("suggestion."); }));
    Advance(1);
    Click("instructionCard");
    EXPECT_EQ(beneath->property("taps").toInt(), 1);
    EXPECT_TRUE(Eventually([] { return UserTutorial::Ins().IsTutorialPlayed(1); }));
    EXPECT_FALSE(TutorialManager::Ins().IsTutorialPlaying());
    EXPECT_TRUE(Disappears("instructionCard"));
}

// The first start greets with suggestions; after a logout the chat is empty, and the tip that
// points at a suggestion waits for one.
TEST_F(ChatTutorialJourney, TheFirstTipWaitsForASuggestionToPointAt) {
    ASSERT_TRUE(TextAppears("Not sure where to start?"));
    LinkAccountPopup::Show();
    Click("googleButton");
    Click("test-sam");
    ASSERT_TRUE(TextAppears("Link account success"));
    Click("accountButton");
    ASSERT_TRUE(Appears("Account/objLogout"));
    Click("logoutButton");
    WaitForMain();
    ASSERT_FALSE(UserTutorial::Ins().IsTutorialPlayed(1));
    Advance(3);
    EXPECT_FALSE(IsShown("hintButton"));
    EXPECT_FALSE(TutorialManager::Ins().IsTutorialPlaying());
    EXPECT_FALSE(ShowsText("Not sure where to start?"));

    RestartToMain();
    ASSERT_TRUE(TextAppears("Not sure where to start?"));
    EXPECT_TRUE(IsShown("hintButton"));
}

// The tip about stopping is there while the answer is written; once the answer has ended it stays
// until it has been read, written whole and a few seconds more, or tapped. A long answer leaves it
// read already.
TEST_F(ChatTutorialJourney, TheTipAboutStoppingShowsWhileTheAnswerIsWritten) {
    ASSERT_TRUE(Eventually([this] { return TextOf("instructionText").endsWith("suggestion."); }));
    Services().router.Override("chatWithAI", {.delay = std::chrono::minutes(1)});
    Click("hintButton");
    ASSERT_TRUE(TextAppears("Answers are written as you watch"));
    Advance(6);
    EXPECT_TRUE(ShowsText("Answers are written as you watch"));
    EXPECT_TRUE(IsShown("stopButton"));
    Screenshot("chat-tutorial-answer");
    Services().router.ClearOverrides();
    ASSERT_TRUE(Appears("chatInput"));
    EXPECT_TRUE(Eventually([this] { return !ShowsText("Answers are written as you watch"); }));
    EXPECT_TRUE(UserTutorial::Ins().IsTutorialPlayed(1));
}

/// How the answer ends, before its tip about stopping is written whole.
enum class AnswerEnd { Whole, Stopped, BrokenOff };

class TipAboutStoppingJourney : public ChatTutorialJourney,
                                public testing::WithParamInterface<AnswerEnd> {};

TEST_P(TipAboutStoppingJourney, StaysUntilItHasBeenRead) {
    ASSERT_TRUE(Eventually([this] { return TextOf("instructionText").endsWith("suggestion."); }));
    // The built-in answer is whole at once.
    if (GetParam() == AnswerEnd::Stopped)
        Services().router.Override("chatWithAI", {.delay = std::chrono::minutes(1)});
    if (GetParam() == AnswerEnd::BrokenOff)
        Services().router.Override("chatWithAI", {.body = "Half", .dropAfterBytes = 0});
    Click("hintButton");
    ASSERT_TRUE(TextAppears("Answers are written"));
    if (GetParam() == AnswerEnd::Stopped)
        Click("stopButton");
    ASSERT_TRUE(Appears("chatInput"));
    // A broken answer is told a moment later.
    if (GetParam() != AnswerEnd::BrokenOff)
        EXPECT_NE(TextOf("instructionText"), kStopTip);
    ExpectTheTipAboutStoppingToBeRead();
}

std::string NameOf(const testing::TestParamInfo<AnswerEnd>& info) {
    const char* names[] = {"Whole", "Stopped", "BrokenOff"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ends, TipAboutStoppingJourney,
                         testing::Values(AnswerEnd::Whole, AnswerEnd::Stopped,
                                         AnswerEnd::BrokenOff),
                         NameOf);

// A notice over the chat hides the tip while it is written, and the answer ends meanwhile: the tip
// comes back whole with the page, to be read then.
TEST_F(ChatTutorialJourney, TheTipAboutStoppingIsReadWhenItComesBackFromUnderANotice) {
    ASSERT_TRUE(Eventually([this] { return TextOf("instructionText").endsWith("suggestion."); }));
    Click("hintButton");
    ASSERT_TRUE(TextAppears("Answers are written"));
    MiniNotificationPopup::Show(2, "Copied");
    ASSERT_TRUE(Disappears("instructionCard"));
    ASSERT_TRUE(Appears("chatInput"));
    ExpectTheTipAboutStoppingToBeRead();
}

TEST_F(ChatTutorialJourney, ATapOnTheTipAboutStoppingTakesItAway) {
    ASSERT_TRUE(Eventually([this] { return TextOf("instructionText").endsWith("suggestion."); }));
    Click("hintButton");
    ASSERT_TRUE(Eventually([this] { return TextOf("instructionText").endsWith("one early."); }));
    ASSERT_TRUE(Appears("chatInput"));
    Click("instructionCard");
    EXPECT_TRUE(Disappears("instructionCard"));
    EXPECT_TRUE(UserTutorial::Ins().IsTutorialPlayed(1));
}

TEST_F(ChatTutorialJourney, TheChatTutorialPointsAtASuggestionAndThePictureTutorialFollowsIt) {
    ASSERT_TRUE(TextAppears("Not sure where to start?"));
    Advance(1);
    Screenshot("chat-tutorial");
    Click("hintButton");
    ASSERT_TRUE(Eventually([] { return UserTutorial::Ins().IsTutorialPlayed(1); }));
    EXPECT_FALSE(UserTutorial::Ins().IsTutorialPlayed(2));

    ASSERT_TRUE(Appears("chatInput"));
    OpenTab("voice");
    OpenTab("chat");
    ASSERT_TRUE(TextAppears("Words can become pictures too."));
    Advance(1);
    Screenshot("picture-tutorial");
    OpenTab("image");
    EXPECT_TRUE(Eventually([] { return UserTutorial::Ins().IsTutorialPlayed(2); }));
}

/// Notes what covered the screen whenever a tip began.
class TipJourney : public Journey {
protected:
    TipJourney() { SetTutorialsEnabled(true); }

    void OnRuntimeStarted() override {
        Journey::OnRuntimeStarted();
        TutorialManager::Ins().OnTutorialStart.Add(nullptr, [this](const TutorialDetail& tip) {
            for (const char* cover : {"Splash", "loadingFade", "Account"})
                if (IsShown(cover))
                    covered << QString("%1 under %2").arg(tip.id).arg(cover);
        });
    }

    QRectF SceneBox(QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }

    /// The texts and the controls of the page, as far as they are in sight, that the tip's card
    /// lies over.
    QStringList HiddenByTheTip() {
        const QRectF card = SceneBox(Find("instructionCard"));
        QStringList hidden;
        const std::function<void(QQuickItem*, QRectF)> visit = [&](QQuickItem* item, QRectF seen) {
            if (!item->isVisible() || item->opacity() <= 0)
                return;
            const QRectF box = SceneBox(item);
            if (item->clip())
                seen &= box;
            const bool control = item->isEnabled() && (item->inherits("QQuickAbstractButton") ||
                                                       item->inherits("QQuickTextInput"));
            const QString text = item->property("text").toString();
            if ((control || (item->inherits("QQuickText") && !text.isEmpty())) &&
                (box & seen).intersects(card))
                hidden << item->objectName() + " " + text;
            if (control)
                return;
            for (QQuickItem* child : item->childItems())
                visit(child, seen);
        };
        visit(Stage::Ins().LayerItem(Stage::Layer::Scene),
              QRectF(QPointF(), Stage::Ins().Window()->size()));
        return hidden;
    }

    /// The card is as tall as its whole text: it keeps no room for a hint that it does not show.
    void ExpectTheCardToFitItsText() {
        QQuickItem* card = Find("instructionCard");
        const qreal text = Find("instructionText")->parentItem()->height();
        EXPECT_EQ(card->height(), text + 2 * card->property("padding").toReal())
            << TextOf("instructionText").toStdString();
    }

    QStringList covered;
};

// Each tip lies where it hides no text and no control of the page, where there is such a place, and
// its card fits its text: the tip that points at a suggestion, the tip about stopping, and the tip
// about pictures over a conversation that a later start greets again.
TEST_F(TipJourney, EachTipHidesNothingWhereThereIsRoom) {
    // The tip whose text ends so, once it is up and laid out.
    const auto expectItHidesNothing = [this](const QString& ending) {
        ASSERT_TRUE(Eventually([&] { return TextOf("instructionText").endsWith(ending); }));
        Advance(1);
        EXPECT_THAT(HiddenByTheTip(), testing::IsEmpty()) << ending.toStdString();
        ExpectTheCardToFitItsText();
    };
    WaitForMain();
    expectItHidesNothing("suggestion.");
    Click("hintButton");
    expectItHidesNothing("one early.");
    Screenshot("chat-tutorial-answer-whole");
    ASSERT_TRUE(Eventually([] { return UserTutorial::Ins().IsTutorialPlayed(1); }));

    Restart();
    WaitForMain();
    expectItHidesNothing("paint one.");
    Screenshot("picture-tutorial-greeted");
}

TEST_F(TipJourney, ATipWaitsForItsScreenAndLeavesWhatItPointsAtInSight) {
    WaitForMain();
    ASSERT_TRUE(Eventually([this] { return TextOf("instructionText").endsWith("suggestion."); }));
    Advance(1);
    EXPECT_FALSE(IsShown("instructionButton"));
    QQuickItem* hint = Find("hintButton");
    QQuickItem* greeting = hint->parentItem()->parentItem();
    ASSERT_EQ(greeting->objectName(), "botRow");
    EXPECT_FALSE(SceneBox(Find("instructionCard")).intersects(SceneBox(greeting)));
    Click(hint);
    ASSERT_TRUE(Eventually([] { return UserTutorial::Ins().IsTutorialPlayed(1); }));
    ASSERT_TRUE(Appears("chatInput"));

    // A sign-in from the account page starts the app again under it.
    Click("accountButton");
    ASSERT_TRUE(Appears("Account/pageInfo"));
    GameEvents::Raise("Reboot");
    WaitForMain();
    Advance(2);
    EXPECT_FALSE(ShowsText("Words can become pictures too."));
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("Account"));
    EXPECT_TRUE(TextAppears("Words can become pictures too."));
    EXPECT_FALSE(SceneBox(Find("instructionCard")).intersects(SceneBox(Find("imageTab"))));
    EXPECT_THAT(covered, testing::IsEmpty());
}

} // namespace
} // namespace vela::test
