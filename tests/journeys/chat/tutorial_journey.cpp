#include "framework/data/records/user_tutorial.h"
#include "tests/journeys/chat/chat_journey.h"

namespace vela::test {
namespace {

class ChatTutorialJourney : public ChatJourney {
protected:
    ChatTutorialJourney() { SetTutorialsEnabled(true); }
};

TEST_F(ChatTutorialJourney, AnotherButtonEndsTheChatTutorial) {
    ASSERT_TRUE(TextAppears("Not sure where to start?"));
    OpenTab("voice");
    EXPECT_TRUE(Eventually([] { return UserTutorial::Ins().IsTutorialPlayed(1); }));
    EXPECT_FALSE(ShowsText("Not sure where to start?"));
}

TEST_F(ChatTutorialJourney, TheChatTutorialPointsAtASuggestionAndThePictureTutorialFollowsIt) {
    ASSERT_TRUE(TextAppears("Not sure where to start?"));
    Advance(1);
    Screenshot("chat-tutorial");
    Click("hintButton");
    ASSERT_TRUE(TextAppears("The answer is written as you watch."));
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

} // namespace
} // namespace vela::test
