#include "app/backend/records/file_handler.h"
#include "tests/journeys/chat/chat_journey.h"
#include "tests/support/deadline.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace vela::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kAda = "Professor Ada";
constexpr auto kAdaGreets = "Bring me any maths problem and we will untangle it together.";

TEST_F(ChatJourney, EachRoleBotKeepsItsOwnHistoryAndItsPictureIsFetchedOnce) {
    OpenTab("bots");
    ASSERT_TRUE(Disappears("LoadingPopup"));
    EXPECT_FALSE(IsShown("roleBotSelector/closeButton"));
    Screenshot("bots");
    Click("card Professor Ada");
    ASSERT_TRUE(Disappears("roleBotSelector"));
    Ask("What is a prime?");
    EXPECT_EQ(TextOf("nameBot"), kAda);
    Screenshot("bot-chat");

    Click("botChat/backButton");
    Click("chip Work");
    EXPECT_FALSE(IsShown("card Professor Ada"));
    Screenshot("bots-category");
    Click("card Byte the Coder");
    ASSERT_TRUE(Disappears("roleBotSelector"));
    EXPECT_FALSE(ShowsText("What is a prime?"));
    EXPECT_TRUE(QFile::exists(FileHandler::PathOf(kAda)));

    Services().router.ClearRequests();
    RestartToMain();
    OpenTab("bots");
    ASSERT_TRUE(Disappears("LoadingPopup"));
    Click("trending Professor Ada");
    EXPECT_TRUE(TextAppears("What is a prime?"));
    EXPECT_THAT(Saved(kAda), ElementsAre(kAdaGreets, "What is a prime?", _, kAdaGreets));
    EXPECT_THAT(Saved(), IsEmpty());
    EXPECT_THAT(Services().router.Requests("/art/avatars/"), IsEmpty());
}

// A FIFO among the bots' pictures, at a picture's name or at one that a picture reader tries beside
// it, is never opened, so no worker waits on it for good, nor taken for a picture: the bots show,
// the picture is fetched, and the FIFO stays as it is.
TEST_F(ChatJourney, AFifoAmongTheBotsPicturesIsNeitherOpenedNorTakenForAPicture) {
    const zemko::test::Deadline deadline("the app, or a worker it waits for, waited on a FIFO");
    ASSERT_TRUE(QDir().mkpath(FileHandler::pathTexture()));
    const QString picture = FileHandler::PathOf(kAda);
    for (const QString& fifo : {picture, picture + ".png"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    OpenTab("bots");
    ASSERT_TRUE(Disappears("LoadingPopup"));
    EXPECT_TRUE(IsShown("card Professor Ada"));
    EXPECT_THAT(Services().router.Requests("/art/avatars/"), testing::Not(IsEmpty()));
    for (const QString& fifo : {picture, picture + ".png"}) {
        struct stat found {};
        ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &found), 0);
        EXPECT_TRUE(S_ISFIFO(found.st_mode)) << fifo.toStdString();
    }
}

TEST_F(ChatJourney, ACatalogueThatFailsSaysSoAndNothingIsSentWithoutABot) {
    Services().router.Override("getBotList", {.body = R"({"code": 0})", .times = 1});
    OpenTab("bots");
    ASSERT_TRUE(TextAppears("The bots could not be loaded"));
    Screenshot("bots-failed");

    OpenTab("chat");
    OpenTab("bots");
    Click("roleBotSelector/closeButton");
    Say("Anyone?");
    ASSERT_TRUE(Appears("roleBotSelector"));
    EXPECT_THAT(Saved(), IsEmpty());

    Click("roleBotSelector/placeholderAction");
    EXPECT_TRUE(Appears("card Professor Ada"));
}

} // namespace
} // namespace vela::test
