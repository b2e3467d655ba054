#include "framework/data/records/user_tutorial.h"
#include "tests/journeys/chat/chat_journey.h"

namespace vela::test {
namespace {

class ChatTutorialJourney : public ChatJourney {
protected:
    ChatTutorialJourney() { SetTutorialsEnabled(true); }
};

TEST_F(ChatTutorialJourney, TheChatTutorialPointsAtASuggestionAndThePictureTutorialFollowsIt) {
    ASSERT_TRUE(TextAppears("Not sure where to start?"));
    Advance(1);
    Screenshot("chat-tutorial");
    EXPECT_FALSE(UserTutorial::Ins().IsTutorialPlayed(1));

    // Neither holds the user: another button ends it.
    OpenTab("voice");
    ASSERT_TRUE(Eventually([] { return UserTutorial::Ins().IsTutorialPlayed(1); }));
    EXPECT_FALSE(UserTutorial::Ins().IsTutorialPlayed(2));
    OpenTab("chat");
    ASSERT_TRUE(TextAppears("Words can become pictures too."));
    Advance(1);
    Screenshot("picture-tutorial");
    OpenTab("image");
    EXPECT_TRUE(Eventually([] { return UserTutorial::Ins().IsTutorialPlayed(2); }));
}

} // namespace
} // namespace vela::test
