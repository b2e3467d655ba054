/*
 * Holds conversations from the main screen and checks both what the list shows and what Saved
 * reads back from the history. Answers come from the overrides of the router, or from SlowAnswer
 * and LongAnswer, two local servers that put their address into GameService::GameServiceURL while
 * they live and the former one back when they end. A test sends with Ask when it needs the
 * finished answer, and with Say when it has to act while the answer is still being written.
 */
#include "app/backend/client/game_service.h"
#include "app/backend/config/backend_settings.h"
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
                                                          // Holds the server's thread until the test allows
                                                          // one more piece.
                                                          allowed.acquire();
                                                          sink.write(piece.data(), piece.size());
                                                      }
                                                      sink.done();
                                                      return true;
                                                  });
        });
        // Comes after the route is set, so no request finds the server without it. The exchange
        // keeps the former address for the destructor.
        backend = std::exchange(GameService::GameServiceURL(), server.Url("/ai"));
    }

    ~SlowAnswer() {
        GameService::GameServiceURL() = backend;
        // One permit for each piece is enough however many were sent, so a handler still waiting
        // in acquire can run to its end. Without them, it would wait for good when a test ends
        // early.
        allowed.release(static_cast<int>(pieces.size()));
    }

    // Permits add up: two calls in a row let two pieces through, even if the handler has not come
    // to the second yet.
    void SendPiece() { allowed.release(); }

private:
    const std::vector<std::string> pieces;
    QSemaphore allowed;
    QString backend;
    // Declared last and so destroyed first, while the pieces and the semaphore that its handler
    // uses still exist.
    TestServer server;
};

/// Stands in for the backend while it lives. Its first answer is `size` bytes long, or as long as
/// the app listens; the later ones are short.
class LongAnswer {
public:
    explicit LongAnswer(qint64 size) {
        server.http.set_keep_alive_max_count(1);
        server.http.Post(".*chatWithAI", [this, size](const auto&, httplib::Response& response) {
            // Counts requests, not questions: the first one finds 0 and gets the long answer. The
            // count is atomic because handlers run on the server's threads.
            if (answers++ > 0)
                return response.set_content("A short one.", "text/plain");
            // Not text, which the server would compress.
            response.set_chunked_content_provider(
                "application/octet-stream",
                [size, sent = qint64(0)](std::size_t, httplib::DataSink& sink) mutable {
                    static const std::string words = [] {
                        std::string text;
                        // Stops at the first whole word past 64 KiB, at 65,538 bytes, so one block
                        // follows another without a broken word.
                        while (text.size() < 64 * 1024)
                            text += "word, ";
                        return text;
                    }();
                    if (sent >= size) {
                        sink.done();
                        return true;
                    }
                    // The last piece is cut to what is left: a size of 100,000 goes out as 65,538
                    // and then 34,462 bytes.
                    const auto piece = std::min<qint64>(size - sent, std::ssize(words));
                    sent += piece;
                    // The write fails once the app has hung up, and returning that ends the answer
                    // before its full size.
                    return sink.write(words.data(), piece);
                });
        });
        backend = std::exchange(GameService::GameServiceURL(), server.Url("/ai"));
    }

    ~LongAnswer() { GameService::GameServiceURL() = backend; }

private:
    std::atomic<int> answers = 0;
    QString backend;
    TestServer server;
};

TEST_F(ChatJourney, AnAnswerPastItsLimitEndsWithALineAndTheNextOneComesAsUsual) {
    const qint64 limit = BackendSettings::Ins().maxAnswerBytes;
    // Four times the limit, so the app has to end the answer itself, long before the server would.
    LongAnswer answers(4 * limit);
    Ask("Tell me everything.");
    const QString line = qtTrId("TXT_CHAT_ANSWER_TOO_LONG");
    const QString cut = Saved().last();
    EXPECT_TRUE(cut.startsWith("word, word")) << cut.left(50).toStdString();
    EXPECT_TRUE(cut.endsWith("\n\n" + line)) << cut.right(80).toStdString();
    // The 2 is for the line breaks before the line. The limit counts bytes and the text
    // characters, which are the same here as the words are plain ASCII.
    EXPECT_LE(cut.size(), limit + line.size() + 2);
    EXPECT_TRUE(ShowsText(line));
    EXPECT_FALSE(ShowsText(qtTrId("TXT_CHAT_CONNECTION_LOST")));

    Ask("In short?");
    EXPECT_EQ(Saved().last(), "A short one.");
    RestartToMain();
    // Two questions and two answers, so the answer that was cut is at index 1.
    EXPECT_EQ(Saved().size(), 4);
    EXPECT_TRUE(Saved()[1].endsWith(line));
}

/// The longest text that one item of the list lays out.
qsizetype LongestTextItem(QQuickItem* item) {
    qsizetype longest = 0;
    if (item->objectName() == "messageText" || item->objectName() == "messageBlock")
        longest = item->property("text").toString().size();
    for (QQuickItem* child : item->childItems())
        longest = std::max(longest, LongestTextItem(child));
    return longest;
}

// Qt lays out a run without a place to break in a time that grows with its square: in one item, an
// answer of 128 KiB without a space held the window for half a minute.
TEST_F(ChatJourney, ALongAnswerWithoutASpaceIsNeverLaidOutWhole) {
    // Stays just under the limit, so the answer is kept whole and no closing line is added to it.
    const qint64 size = BackendSettings::Ins().maxAnswerBytes - 1024;
    Services().router.Override("chatWithAI", {.body = QByteArray(size, 'w')});
    Ask("Spell it out");
    // Two blocks of a thousand characters.
    constexpr qsizetype most = 2000;
    EXPECT_LE(LongestTextItem(Find("chatList")), most);
    // The bound above would hold for an empty list too; this shows that the text is there.
    EXPECT_TRUE(ShowsText(QString(most, 'w')));
    Screenshot("chat-unbroken-answer");
    // After the restart the row is built from the history and not from a stream, and has to be
    // split just the same.
    RestartToMain();
    EXPECT_TRUE(TextAppears(QString(most, 'w')));
    EXPECT_LE(LongestTextItem(Find("chatList")), most);
}

TEST_F(ChatJourney, AHintIsAnsweredForOneCreditAndTheGreetingIsNeverSaved) {
    Screenshot("chat-empty");
    // Read before the tap, since the button is gone afterwards.
    const QString hint = TextOf("hintButton");
    Screenshot("chat-greeting");
    EXPECT_THAT(Saved(), IsEmpty());

    Click("hintButton");
    ASSERT_TRUE(Eventually([] { return TokenCredit::Value() == 9; }));
    EXPECT_FALSE(IsShown("hintButton"));
    EXPECT_THAT(Saved(), ElementsAre(hint, _));

    // Blanks alone are cleared from the input, but not sent: the history keeps its two rows.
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
        // Long enough to be shown in several blocks while it grows.
        std::string more;
        // Each paragraph has 714 characters, 70 times the ten of " on and on" and 14 for its
        // heading, so the four come to 2,856.
        for (int paragraph = 1; paragraph <= 4; ++paragraph)
            more += "\n\nParagraph " + std::to_string(paragraph) + ':' +
                    QString(" on and on").repeated(70).toStdString();
        // The é is the two bytes C3 A9 in UTF-8, and the first piece ends between them. The app
        // has to show "Caf" without a broken character and join the halves when the second piece
        // comes.
        SlowAnswer answer({"Caf\xC3", "\xA9 au", " lait", more, "."});
        Say("Coffee?");
        ASSERT_TRUE(Appears("frameLoading"));
        answer.SendPiece();
        ASSERT_TRUE(TextAppears("Caf"));
        // The unfinished answer is in the history already, not just on the screen.
        EXPECT_THAT(Saved(), ElementsAre("Coffee?", "Caf"));
        answer.SendPiece();
        ASSERT_TRUE(TextAppears("Café au"));

        EXPECT_FALSE(Find("botsTab")->isEnabled());
        // Two pieces at once: " lait" and the paragraphs. The full stop is still held back, so the
        // answer goes on growing during the screenshot.
        answer.SendPiece();
        answer.SendPiece();
        ASSERT_TRUE(TextAppears("Paragraph 4:"));
        Screenshot("chat-growing-answer");
        answer.SendPiece();
        ASSERT_TRUE(Appears("chatInput"));
        Screenshot("chat-grown-answer");
        EXPECT_TRUE(Find("botsTab")->isEnabled());
    }
    // The slow server has ended with its block, so the text below has to come from the history.
    RestartToMain();
    EXPECT_TRUE(TextAppears("Café au lait"));
}

TEST_F(ChatJourney, StoppingKeepsWhatHasArrived) {
    // The first round stops an answer that has begun, the second one that has sent nothing yet.
    // The second leaves the waiting text "Generating answer..." as its row.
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
    // Each SlowAnswer has released its unsent pieces by now; this gives them time to arrive, and "
    // a time" must not get into the history.
    Advance(1);
    EXPECT_THAT(Saved(), ElementsAre("A story", "Once upon", "A story", "Generating answer..."));
    EXPECT_FALSE(UserChatSaveData::Ins().ChatTexts.back().IsShowLoading);
}

TEST_F(ChatJourney, ADroppedStreamKeepsItsTextAndARefusedRefreshKeepsTheBalance) {
    // Eight bytes are just "Half and".
    Services().router.Override("chatWithAI", {.body = "Half and half", .dropAfterBytes = 8});
    // The balance is asked for again after the answer. A refusal must leave it at 10 and not set
    // it to nothing.
    Services().router.Override("getUserCredit", {.body = R"({"code": 4})"});
    Ask("Hello");
    EXPECT_TRUE(TextAppears("The connection was lost."));
    Advance(1);
    EXPECT_THAT(Saved(), ElementsAre("Hello", "Half and"));
    EXPECT_EQ(TokenCredit::Value(), 10);
}

TEST_F(ChatJourney, MarkupInAnAnswerIsShownAsItStandsAndFetchesNothing) {
    // The picture's address is on the test's own server, so an attempt to fetch it would show
    // among the requests.
    const QString markup = QString("<b>Look</b> <img src=\"%1/spy.png\">").arg(Services().Url());
    Services().router.Override("chatWithAI", {.body = markup.toUtf8()});
    Ask(QString(200, 'w'));
    EXPECT_TRUE(ShowsText(markup));
    Screenshot("chat-long-words");
    EXPECT_THAT(Services().router.Requests("spy"), IsEmpty());
}

TEST_F(ChatJourney, WithoutCreditTheUserIsOfferedCreditAndTheMessageStaysInTheInput) {
    // The refusal comes as the plain text of an answer, which the app must recognise and not show
    // as a reply.
    Services().router.Override("chatWithAI", {.body = "Not enough credit"});
    for (const QString name : {"EarnReward", "Subscription"})
        DefineLayout(name, "import Vela.Ui\nBasePopup {}");
    // The offer changes between 19 and 20: up to there a reward, from there on a subscription.
    for (const auto& [watched, popup] : {std::pair(19, "EarnReward"), {20, "Subscription"}}) {
        GameManager::Ins().CoundAds = watched;
        // The second round types nothing: the message kept in the input by the first refusal is
        // sent again as it stands.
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
    // This piece comes for a conversation that has been deleted, and must not bring a row back to
    // the list or the history.
    answer.SendPiece();
    Advance(1);
    EXPECT_FALSE(ShowsText("Secret"));
    EXPECT_TRUE(IsShown("chatInput"));
    EXPECT_THAT(Saved(), IsEmpty());
}

TEST_F(ChatJourney, ALongHistoryOpensAtItsEndWithOnlyTheRowsInSight) {
    OpenTab("bots");
    ASSERT_TRUE(Disappears("LoadingPopup"));
    // Written straight into the record while another tab is open, so the chat meets the full
    // history when it opens. The two styles take turns.
    for (int number = 1; number <= 20'000; ++number)
        UserChatSaveData::Ins().ChatTexts.Append(
            {QString("Message %1").arg(number), StyleChat(number % 2), ""});
    UserChatSaveData::Ins().Save();
    OpenTab("chat");
    EXPECT_TRUE(ShowsText("Message 20000"));
    // The first child of a list view is the item that holds its rows. Fewer than 40 of the 20,000
    // may have been built.
    EXPECT_LT(Find("chatList")->childItems().at(0)->childItems().size(), 40);
}

/// Whether the newest row of the chat shown is whole in sight.
bool NewestRowInSight(QQuickItem* list) {
    QQuickItem* row = nullptr;
    // Index 0 is the newest row. The list gives null for a row that it has not built, which counts
    // as out of sight. The call goes by name because Qt keeps the class of the list private.
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 0));
    if (!row || !row->isVisible())
        return false;
    const QRectF box = row->mapRectToItem(list, row->boundingRect());
    // Half a pixel either way allows for rounding: in a list 600 high, a bottom at 600.4 is in
    // sight and one at 601 is not.
    return box.top() >= -0.5 && box.bottom() <= list->height() + 0.5;
}

TEST_F(ChatJourney, TheNewestRowStaysInSightWhileTheReaderIsAtTheEnd) {
    for (int number = 1; number <= 30; ++number)
        UserChatSaveData::Ins().ChatTexts.Append(
            {QString("Message %1 ").arg(number).repeated(8), StyleChat(number % 2), ""});
    UserChatSaveData::Ins().Save();
    OpenTab("bots");
    OpenTab("chat");
    QQuickItem* list = Find("generalChat/chatList");
    ASSERT_TRUE(Eventually([list] { return NewestRowInSight(list); }));
    Ask("Tell me a long story");
    EXPECT_TRUE(Eventually([list] { return NewestRowInSight(list); }));

    // A long message grows the input, which shrinks the list.
    const qreal tall = list->height();
    Type("generalChat/chatInput", QString("A long line of a message, ").repeated(12));
    // Waits until the list has really shrunk; before that, the next check could pass on the old
    // layout.
    ASSERT_TRUE(Eventually([&] { return list->height() < tall - 40; }));
    EXPECT_TRUE(Eventually([list] { return NewestRowInSight(list); }));
    Screenshot("chat-long-input");

    // Another page, and back.
    Click("accountButton");
    ASSERT_TRUE(Appears("Account/pageInfo"));
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("Account"));
    OpenTab("image");
    OpenTab("chat");
    EXPECT_TRUE(Eventually([list] { return NewestRowInSight(list); }));

    // A reader who has gone back up stays where they are.
    Drag("generalChat/chatList", QPoint(0, 300));
    ASSERT_TRUE(Eventually([list] { return !NewestRowInSight(list); }));
    Type("generalChat/chatInput", QString("Another long line, ").repeated(12));
    // Time for a wrong jump back to the end to happen. A check with Eventually would pass at once
    // and miss it.
    Advance(0.5);
    EXPECT_FALSE(NewestRowInSight(list));
}

} // namespace
} // namespace vela::test
