#include "app/backend/config/backend_settings.h"
#include "app/backend/records/file_handler.h"
#include "app/backend/records/user_chat_save_data.h"
#include "tests/journeys/image/image_journey.h"
#include "tests/support/faulty_disk.h"

#include <QDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace vela::test {
namespace {

using namespace std::chrono_literals;
using Fault = zemko::test::FaultyDisk::Fault;

/// Leaves the process no file handle to open, as a program that holds them all would: a new
/// socket or file fails with "Too many open files" until it ends.
class NoFreeHandles {
public:
    NoFreeHandles() {
        getrlimit(RLIMIT_NOFILE, &saved);
        int highest = 0;
        for (const QString& name : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System))
            highest = std::max(highest, name.toInt());
        rlimit fewer = saved;
        fewer.rlim_cur = std::min<rlim_t>(saved.rlim_cur, highest + 1);
        setrlimit(RLIMIT_NOFILE, &fewer);
        for (int handle; (handle = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            held.push_back(handle);
    }
    Q_DISABLE_COPY_MOVE(NoFreeHandles)
    ~NoFreeHandles() {
        for (const int handle : held)
            ::close(handle);
        setrlimit(RLIMIT_NOFILE, &saved);
    }

private:
    rlimit saved{};
    std::vector<int> held;
};

constexpr auto kWaiting = "(waiting)";
constexpr auto kFinished = "A whole answer, and nothing but.";
constexpr auto kHalf = "Half and half";
constexpr auto kServerText = "The service is down for a moment";
constexpr int kCap = 3000;

/// The ways an answer can end, for the chat and for a picture. Each row makes the services, the
/// disk or the app fail in one way, and says what the answer's bubble shows, what is saved and
/// what the next start shows.
class AnswerEndFaultsJourney : public ImageJourney {
protected:
    AnswerEndFaultsJourney() {
        OverrideSettings("BackendSettings", QJsonObject{{"maxAnswerBytes", kCap}});
    }

    void SetUp() override {
        // Not on the picture tab, where ImageJourney begins: the chat comes first.
        ChatJourney::SetUp();
        Services().store.Execute("UPDATE ai_users SET credits = 1000");
    }

    /// The app's files alone, so that the services go on answering.
    zemko::test::FaultyDisk disk{dataDir.path(), "services"};

    /// The text of the newest answer's bubble, or kWaiting while it shows that it waits. A
    /// greeting is not an answer.
    QString NewestAnswerShown() {
        QQuickItem* list = Find("chatList");
        QQuickItem* row = nullptr;
        for (int index = 0; index < 3 && (!row || !row->property("hints").toStringList().isEmpty());
             ++index)
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                      Q_ARG(int, index));
        if (!row || row->objectName() != "botRow")
            return "(no answer)";
        QString text;
        bool waiting = false;
        const std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->objectName() == "frameLoading")
                waiting = true;
            if (item->objectName() == "messageText" || item->objectName() == "messageBlock")
                text += item->property("text").toString();
            for (QQuickItem* child : item->childItems())
                look(child);
        };
        look(row);
        return waiting ? QString(kWaiting) : text;
    }

    /// Whether the newest answer's bubble shows `text`. A long one is shown in blocks, each cut
    /// where it had a line break or a space.
    bool Shows(const QString& text) {
        const auto squeezed = [](QString shown) {
            return shown.removeIf([](QChar unit) { return unit.isSpace(); });
        };
        return squeezed(NewestAnswerShown()) == squeezed(text);
    }

    static QString NewestSaved() {
        const auto& rows = UserChatSaveData::Ins().ChatTexts;
        return rows.size() == 0 ? QString() : rows[rows.size() - 1].Text;
    }

    /// Sends the question and waits until the answer has ended, or only until it has been
    /// asked for when `end` is false.
    void Question(bool end = true) {
        Say("How does it end?");
        if (end)
            ASSERT_TRUE(Appears("chatInput")) << "The answer never ended";
        else
            ASSERT_TRUE(Eventually([&] { return NewestSaved() == qtTrId("TXT_CHAT_GENERATING"); }));
    }

public:
    // The ways of the chat's answer to end.
    void Finished() {
        Services().router.Override("chatWithAI", {.body = kFinished});
        Question();
    }
    void BrokenFirst() {
        Services().router.Override("chatWithAI", {.body = kHalf, .dropAfterBytes = 0});
        Question();
    }
    void BrokenAfterSome() {
        Services().router.Override("chatWithAI", {.body = kHalf, .dropAfterBytes = 8});
        Question();
    }
    void Refused() {
        Services().Stop();
        Question();
        Services().Start();
    }
    void TimedOut() {
        Services().router.Override("chatWithAI", {.delay = 10min});
        Question(false);
        Advance(301);
        Question();
        Services().router.ClearOverrides();
    }
    void OutOfHandles() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
        GTEST_SKIP() << "The sanitizers need file handles to check memory, and report faults "
                        "where there are none when the process has no handle left; "
                        "KillFaultsJourney starves the built program instead";
#endif
#endif
        const NoFreeHandles none;
        Question();
    }
    void TooLarge() {
        Services().router.Override("chatWithAI", {.status = 413, .body = ""});
        Question();
    }
    void ServerError() {
        Services().router.Override("chatWithAI", {.status = 500, .body = ""});
        Question();
    }
    void ServerErrorWithText() {
        Services().router.Override("chatWithAI", {.status = 503, .body = kServerText});
        Question();
    }
    void FullDisk() {
        disk.Set(Fault::Full);
        Services().router.Override("chatWithAI", {.body = kHalf, .dropAfterBytes = 0});
        Question();
        EXPECT_TRUE(TextAppears("full or read-only"));
        disk.Set(Fault::None);
        // The next save of the record, which takes what could not be written.
        Advance(25);
    }
    void Stopped() {
        Services().router.Override("chatWithAI", {.delay = 10min});
        Question(false);
        Click("stopButton");
        ASSERT_TRUE(Appears("chatInput"));
        Services().router.ClearOverrides();
    }
    void CutAtTheCap() {
        Services().router.Override("chatWithAI", {.body = QByteArray(2 * kCap, 'w')});
        Question();
    }
};

struct ChatEnding {
    const char* name;
    void (AnswerEndFaultsJourney::*ask)();
    /// The bubble, the saved row and the next start all show this: the text, or the id of the
    /// app's own, or kCut for what was cut at the cap.
    const char* expected;
};

constexpr auto kCut = "(cut)";

QString NotAnswered() {
    return qtTrId("TXT_CHAT_NOT_ANSWERED");
}

// The other chat tabs end their answers on the same path.
TEST_F(AnswerEndFaultsJourney, EveryChatTabSaysSoWhenAnAnswerNeverBegins) {
    const struct {
        const char* tab;
        const char* route;
        const char* opening;
    } tabs[] = {
        {"bots", "chatWithBot", "card Professor Ada"},
        {"companions", "chatWithLover", "companion Luna"},
        {"voice", "chatWithAI", nullptr},
    };
    for (const auto& [tab, route, opening] : tabs) {
        SCOPED_TRACE(tab);
        OpenTab(tab);
        if (opening) {
            ASSERT_TRUE(Appears(opening));
            ASSERT_TRUE(Disappears("LoadingPopup"));
            Click(opening);
            ASSERT_TRUE(Appears("chatInput"));
            ASSERT_TRUE(Disappears("LoadingPopup"));
        }
        Services().router.Override(route, {.body = kHalf, .dropAfterBytes = 0});
        Question();
        EXPECT_TRUE(Eventually([&] { return Shows(NotAnswered()); }))
            << NewestAnswerShown().toStdString();
        EXPECT_EQ(NewestSaved(), NotAnswered());
        Services().router.ClearOverrides();
        OpenTab("chat");
    }
}

QString Expected(const ChatEnding& ending) {
    const QString text = ending.expected;
    if (text == kCut)
        return QString(kCap, 'w') + "\n\n" + qtTrId("TXT_CHAT_ANSWER_TOO_LONG");
    return text.startsWith("TXT_") ? qtTrId(ending.expected) : text;
}

class ChatAnswerEndFaultsJourney : public AnswerEndFaultsJourney,
                                   public testing::WithParamInterface<ChatEnding> {};

TEST_P(ChatAnswerEndFaultsJourney, ShowsSavesAndKeepsWhatCameOrSaysThatNoneCame) {
    const ChatEnding& ending = GetParam();
    const QString expected = Expected(ending);
    (this->*ending.ask)();
    if (IsSkipped())
        return;
    ASSERT_FALSE(HasFatalFailure());
    // A stop leaves the waiting text, but not the waiting dots.
    EXPECT_TRUE(Eventually([&] { return Shows(expected); }))
        << NewestAnswerShown().left(200).toStdString();
    Screenshot(QString("answer-end-") + ending.name);
    Advance(1);
    EXPECT_EQ(NewestSaved(), expected);
    EXPECT_FALSE(UserChatSaveData::Ins()
                     .ChatTexts[UserChatSaveData::Ins().ChatTexts.size() - 1]
                     .IsShowLoading);

    RestartToMain();
    EXPECT_TRUE(Eventually([&] { return Shows(expected); }))
        << NewestAnswerShown().left(200).toStdString();
    EXPECT_EQ(NewestSaved(), expected);
    EXPECT_FALSE(ShowsText(qtTrId("TXT_CHAT_GENERATING")) &&
                 expected != qtTrId("TXT_CHAT_GENERATING"));
}

// A kill saves nothing after the waiting row; a runtime that ends while the answer waits does
// the same (the built program is killed in KillFaultsJourney).
TEST_F(AnswerEndFaultsJourney, AnAnswerCutOffByTheEndOfTheRunSaysAtTheNextStartThatNoneCame) {
    Services().router.Override("chatWithAI", {.delay = 10min});
    Question(false);
    EXPECT_EQ(NewestAnswerShown(), kWaiting);
    RestartToMain();
    Services().router.ClearOverrides();
    EXPECT_TRUE(Eventually([&] { return Shows(NotAnswered()); }));
    EXPECT_EQ(NewestSaved(), NotAnswered());
}

INSTANTIATE_TEST_SUITE_P(
    , ChatAnswerEndFaultsJourney,
    testing::Values(
        ChatEnding{"finished", &AnswerEndFaultsJourney::Finished, kFinished},
        ChatEnding{"broken-first", &AnswerEndFaultsJourney::BrokenFirst, "TXT_CHAT_NOT_ANSWERED"},
        ChatEnding{"broken-after-some", &AnswerEndFaultsJourney::BrokenAfterSome, "Half and"},
        ChatEnding{"refused", &AnswerEndFaultsJourney::Refused, "TXT_CHAT_NOT_ANSWERED"},
        ChatEnding{"timed-out", &AnswerEndFaultsJourney::TimedOut, "TXT_CHAT_NOT_ANSWERED"},
        ChatEnding{"out-of-handles", &AnswerEndFaultsJourney::OutOfHandles,
                   "TXT_CHAT_NOT_ANSWERED"},
        ChatEnding{"too-large", &AnswerEndFaultsJourney::TooLarge, "TXT_CHAT_NOT_ANSWERED"},
        ChatEnding{"server-error", &AnswerEndFaultsJourney::ServerError, "TXT_CHAT_NOT_ANSWERED"},
        ChatEnding{"server-error-text", &AnswerEndFaultsJourney::ServerErrorWithText, kServerText},
        ChatEnding{"full-disk", &AnswerEndFaultsJourney::FullDisk, "TXT_CHAT_NOT_ANSWERED"},
        ChatEnding{"stopped", &AnswerEndFaultsJourney::Stopped, "TXT_CHAT_GENERATING"},
        ChatEnding{"cut-at-the-cap", &AnswerEndFaultsJourney::CutAtTheCap, kCut}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

/// A picture job that fails as it is asked for. Its prompt stays, nothing says that it waits,
/// and the user is told; a finished one keeps its pictures.
struct PictureEnding {
    const char* name;
    /// What the services put in the place of the job's answer; none for a job that finishes.
    std::optional<zemko::services::RouteOverride> job;
};

class PictureAnswerEndFaultsJourney : public AnswerEndFaultsJourney,
                                      public testing::WithParamInterface<PictureEnding> {};

QStringList PicturesSaved() {
    QStringList found;
    for (const ChatImageData& row : UserChatSaveData::Ins().ChatImages) {
        const bool file = QFile::exists(FileHandler::PathOf(row.IDImage));
        found.append(QString(row.StyleChat == StyleChat::User ? "user" : "bot") +
                     (row.IsShowLoading ? " waiting" : "") + (row.IsNotMade ? " not made" : "") +
                     (row.StyleChat != StyleChat::User && file ? " with its picture" : ""));
    }
    return found;
}

TEST_P(PictureAnswerEndFaultsJourney, KeepsThePromptAndSaysThatThePictureWasNotMade) {
    const bool finishes = !GetParam().job;
    if (GetParam().job)
        Services().router.Override("txt2img_v3", *GetParam().job);
    OpenTab("image");
    Type("imageInput", "A paper boat");
    Click("imageSendButton");
    if (finishes) {
        ASSERT_TRUE(Appears("Image/resultPages"));
        Click("Image/closeButton");
        ASSERT_TRUE(Disappears("resultPages"));
    } else {
        ASSERT_TRUE(Appears("ConfirmDialog"));
        EXPECT_TRUE(ShowsText("Something went wrong"));
        Click("ConfirmDialog/yesButton");
    }
    ASSERT_TRUE(Disappears("LoadingPopup"));
    Screenshot(QString("picture-end-") + GetParam().name);
    EXPECT_FALSE(IsShown("botImageRow/Loading"));
    EXPECT_TRUE(ShowsText("A paper boat"));
    const QStringList expected =
        finishes ? QStringList{"user", "bot with its picture", "bot with its picture"}
                 : QStringList{"user"};
    EXPECT_EQ(PicturesSaved(), expected);

    Services().router.ClearOverrides();
    RestartToMain();
    OpenTab("image");
    // The newest picture is at the foot, below its prompt.
    EXPECT_TRUE(finishes ? Appears("botImageRow/saveButton") : TextAppears("A paper boat"));
    EXPECT_FALSE(IsShown("botImageRow/Loading"));
    EXPECT_EQ(PicturesSaved(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    , PictureAnswerEndFaultsJourney,
    testing::Values(PictureEnding{"finished", {}},
                    PictureEnding{"brokenfirst", {{.body = R"({"code": 0})", .dropAfterBytes = 0}}},
                    PictureEnding{"brokenaftersome",
                                  {{.body = R"({"code": 0, "data": {})", .dropAfterBytes = 8}}},
                    PictureEnding{"toolarge", {{.status = 413, .body = ""}}},
                    PictureEnding{"servererror", {{.status = 500, .body = ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vela::test
