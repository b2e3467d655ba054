#include "app/backend/client/game_service.h"
#include "app/backend/manager/game_manager.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/records/user_chat_save_data.h"
#include "tests/journeys/chat/chat_journey.h"
#include "tests/support/held_back.h"
#include "tests/support/test_server.h"

#include <QSemaphore>

namespace vela::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for the backend while it lives, and sends each piece of one answer when told to.
class SlowAnswer {
public:
    explicit SlowAnswer(std::vector<std::string> answer) : pieces(std::move(answer)) {
        // An idle connection would hold up the end of the server.
        server.http.set_keep_alive_max_count(1);
        server.http.Post(".*chatWithAI", [this](const auto&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [this](std::size_t, httplib::DataSink& sink) {
                                                      for (const std::string& piece : pieces) {
                                                          const HeldBack held;
                                                          allowed.acquire();
                                                          sink.write(piece.data(), piece.size());
                                                      }
                                                      sink.done();
                                                      return true;
                                                  });
        });
        backend = std::exchange(GameService::GameServiceURL(), server.Url("/ai"));
    }

    ~SlowAnswer() {
        GameService::GameServiceURL() = backend;
        allowed.release(static_cast<int>(pieces.size()));
    }

    void SendPiece() { allowed.release(); }

private:
    const std::vector<std::string> pieces;
    QSemaphore allowed;
    QString backend;
    TestServer server;
};

TEST_F(ChatJourney, AHintIsAnsweredForOneCreditAndTheGreetingIsNeverSaved) {
    Screenshot("chat-empty");
    const QString hint = TextOf("hintButton");
    Screenshot("chat-greeting");
    EXPECT_THAT(Saved(), IsEmpty());

    Click("hintButton");
    ASSERT_TRUE(Eventually([] { return TokenCredit::Value() == 9; }));
    EXPECT_FALSE(IsShown("hintButton"));
    EXPECT_THAT(Saved(), ElementsAre(hint, _));

    Ask(" \t ");
    EXPECT_EQ(TextOf("chatInput"), "");
    EXPECT_EQ(Saved().size(), 2);

    Ask("Thanks!");
    Click("userRow/bubble");
    EXPECT_TRUE(Appears("dateText"));
    Type("chatInput",
         "One more thing: could you turn all of that into a short list that I can print?");
    Screenshot("chat");
}

TEST_F(ChatJourney, AnAnswerGrowsWhileTheTabIsLockedAndIsThereAfterARestart) {
    {
        SlowAnswer answer({"Caf\xC3", "\xA9 au", " lait"});
        Say("Coffee?");
        ASSERT_TRUE(Appears("frameLoading"));
        answer.SendPiece();
        ASSERT_TRUE(TextAppears("Caf"));
        EXPECT_THAT(Saved(), ElementsAre("Coffee?", "Caf"));
        answer.SendPiece();
        ASSERT_TRUE(TextAppears("Café au"));

        EXPECT_FALSE(Find("botsTab")->isEnabled());
        answer.SendPiece();
        ASSERT_TRUE(Appears("chatInput"));
        EXPECT_TRUE(Find("botsTab")->isEnabled());
    }
    RestartToMain();
    EXPECT_TRUE(TextAppears("Café au lait"));
}

TEST_F(ChatJourney, StoppingKeepsWhatHasArrived) {
    for (const bool begun : {true, false}) {
        SlowAnswer answer({"Once upon", " a time"});
        Say("A story");
        if (begun) {
            answer.SendPiece();
            ASSERT_TRUE(TextAppears("Once upon"));
        }
        GameManager::Ins().IsCanShowGrating = true;
        Click("stopButton");
        EXPECT_EQ(TextOf("chatInput"), "");
        EXPECT_FALSE(IsShown("frameLoading"));
        EXPECT_FALSE(IsShown("Rating"));
    }
    Advance(1);
    EXPECT_THAT(Saved(), ElementsAre("A story", "Once upon", "A story", "Generating answer..."));
    EXPECT_FALSE(UserChatSaveData::Ins().ChatTexts.back().IsShowLoading);
}

TEST_F(ChatJourney, ADroppedStreamKeepsItsTextAndARefusedRefreshKeepsTheBalance) {
    Services().router.Override("chatWithAI", {.body = "Half and half", .dropAfterBytes = 8});
    Services().router.Override("getUserCredit", {.body = R"({"code": 4})"});
    Ask("Hello");
    EXPECT_TRUE(TextAppears("The connection was lost."));
    Advance(1);
    EXPECT_THAT(Saved(), ElementsAre("Hello", "Half and"));
    EXPECT_EQ(TokenCredit::Value(), 10);
}

TEST_F(ChatJourney, MarkupInAnAnswerIsShownAsItStandsAndFetchesNothing) {
    const QString markup = QString("<b>Look</b> <img src=\"%1/spy.png\">").arg(Services().Url());
    Services().router.Override("chatWithAI", {.body = markup.toUtf8()});
    Ask(QString(200, 'w'));
    EXPECT_TRUE(ShowsText(markup));
    Screenshot("chat-long-words");
    EXPECT_THAT(Services().router.Requests("spy"), IsEmpty());
}

TEST_F(ChatJourney, WithoutCreditTheUserIsOfferedCreditAndTheMessageStaysInTheInput) {
    Services().router.Override("chatWithAI", {.body = "Not enough credit"});
    for (const QString name : {"EarnReward", "Subscription"})
        DefineLayout(name, "import Vela.Ui\nBasePopup {}");
    for (const auto& [watched, popup] : {std::pair(19, "EarnReward"), {20, "Subscription"}}) {
        GameManager::Ins().CoundAds = watched;
        if (watched == 19)
            Ask("Hello");
        else
            Click("sendButton");
        EXPECT_TRUE(Appears(popup));
        EXPECT_EQ(TextOf("chatInput"), "Hello");
        EXPECT_TRUE(Find("botsTab")->isEnabled());
        PressKey(Qt::Key_Escape);
        ASSERT_TRUE(Disappears(popup));
    }
}

TEST_F(ChatJourney, DeletingTheUsersRecordsEndsTheAnswerAndEmptiesTheList) {
    SlowAnswer answer({"Private", " matters"});
    Say("Secret");
    answer.SendPiece();
    ASSERT_TRUE(TextAppears("Private"));

    LocalData::DeleteAll();
    answer.SendPiece();
    Advance(1);
    EXPECT_FALSE(ShowsText("Secret"));
    EXPECT_TRUE(IsShown("chatInput"));
    EXPECT_THAT(Saved(), IsEmpty());
}

TEST_F(ChatJourney, ALongHistoryOpensAtItsEndWithOnlyTheRowsInSight) {
    OpenTab("bots");
    ASSERT_TRUE(Disappears("LoadingPopup"));
    for (int number = 1; number <= 20'000; ++number)
        UserChatSaveData::Ins().ChatTexts.Append(
            {QString("Message %1").arg(number), StyleChat(number % 2), ""});
    UserChatSaveData::Ins().Save();
    OpenTab("chat");
    EXPECT_TRUE(ShowsText("Message 20000"));
    EXPECT_LT(Find("chatList")->childItems().at(0)->childItems().size(), 40);
}

} // namespace
} // namespace vela::test
