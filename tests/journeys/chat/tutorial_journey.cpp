#include "app/screens/sign_in/login_popups.h"
#include "framework/data/records/user_tutorial.h"
#include "framework/ui/tutorial/tutorial_manager.h"
#include "platform/engine/messages.h"
#include "tests/journeys/chat/chat_journey.h"

namespace vela::test {
namespace {

class ChatTutorialJourney : public ChatJourney {
protected:
    ChatTutorialJourney() { SetTutorialsEnabled(true); }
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

// The tip about stopping is there while the answer is written, and goes when it is whole.
TEST_F(ChatTutorialJourney, TheTipAboutStoppingShowsWhileTheAnswerIsWritten) {
    ASSERT_TRUE(Eventually([this] { return TextOf("instructionText").endsWith("suggestion."); }));
    Services().router.Override("chatWithAI", {.delay = std::chrono::minutes(1)});
    Click("hintButton");
    ASSERT_TRUE(TextAppears("The answer is written as you watch."));
    Advance(6);
    EXPECT_TRUE(ShowsText("The answer is written as you watch."));
    EXPECT_TRUE(IsShown("stopButton"));
    Screenshot("chat-tutorial-answer");
    Services().router.ClearOverrides();
    ASSERT_TRUE(Appears("chatInput"));
    EXPECT_FALSE(ShowsText("The answer is written as you watch."));
    EXPECT_TRUE(UserTutorial::Ins().IsTutorialPlayed(1));
}

TEST_F(ChatTutorialJourney, TheTipAboutStoppingEndsWithTheStop) {
    ASSERT_TRUE(Eventually([this] { return TextOf("instructionText").endsWith("suggestion."); }));
    Services().router.Override("chatWithAI", {.delay = std::chrono::minutes(1)});
    Click("hintButton");
    ASSERT_TRUE(TextAppears("The answer is written as you watch."));
    Click("stopButton");
    ASSERT_TRUE(Appears("chatInput"));
    EXPECT_FALSE(ShowsText("The answer is written as you watch."));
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

    QStringList covered;
};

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
