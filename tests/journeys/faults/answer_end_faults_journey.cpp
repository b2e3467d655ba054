#include "app/backend/config/backend_settings.h"
#include "app/backend/records/file_handler.h"
#include "app/backend/records/user_chat_save_data.h"
#include "platform/base/files.h"
#include "tests/journeys/image/image_journey.h"
#include "tests/support/built_program.h"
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

    static QPoint Centre(QQuickItem* item) {
        return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
    }

    /// The item of that name below `item`, shown or not.
    static QQuickItem* Below(QQuickItem* item, const QString& name) {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = Below(child, name))
                return found;
        return nullptr;
    }

    /// The settings of the built program: those of the test, every address at its services, and
    /// a log that says when an answer begins and ends and what each action answered.
    QString WriteProgramSettings() {
        const QString file = dataDir.filePath("settings.json");
        zemko::test::WriteProgramSettings(options.settings, Services().Url(), file);
        return file;
    }

    /// Quits the app and runs the built program in its place, in a window of a display of its
    /// own, on the same data folder and with every address at the test's services. Hands it to
    /// `use` once it shows the main screen; then quits it as the system would, and starts the
    /// app again on what it left.
    ///
    /// The program shows the test nothing but its log, so what its bubble showed is read where
    /// it was kept: the next start shows the saved rows as they are, and changes only a row that
    /// still waited for its answer.
    void RunProgram(const std::function<void(zemko::test::BuiltProgram&,
                                             zemko::test::VirtualDisplay&, quint32)>& use) {
        const QString settings = WriteProgramSettings();
        StopRuntime();
        zemko::test::VirtualDisplay display;
        ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
        {
            zemko::test::BuiltProgram app(display, QProcessEnvironment::systemEnvironment(),
                                          {"--data-dir", dataDir.path(), "--settings", settings});
            ASSERT_TRUE(app.WaitFor([&] { return app.output.contains("getUserCredit"); }, 90'000))
                << app.output.toStdString();
            const quint32 window = display.ShownWindow();
            ASSERT_NE(window, 0u);
            use(app, display, window);
            Services().router.ClearOverrides();
            app.process.terminate();
            EXPECT_TRUE(app.process.waitForFinished(60'000));
            EXPECT_EQ(app.process.exitStatus(), QProcess::NormalExit);
            programOutput = app.output;
        }
        StartRuntime();
        WaitForMain();
    }

    /// What the program wrote, for a failure.
    std::string ProgramLog() const { return programOutput.right(4000).toStdString(); }

    QByteArray programOutput;

public:
    // The ways of the chat's answer to end that the built program cannot be brought to.

    // Its time-out is five minutes of real time, longer than a test may run; the app's clock is
    // the test's.
    void TimedOut() {
        Services().router.Override("chatWithAI", {.delay = 10min});
        Question(false);
        Advance(301);
        Question();
        Services().router.ClearOverrides();
    }
    // A program whose handles are taken away from outside ends in an abort of its event loop's
    // library when a thread next needs one, before its answer could end; the app's handles are
    // taken by the test itself.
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
    // The full disk stands between SQLite and the disk within the test's own process.
    void FullDisk() {
        disk.Set(Fault::Full);
        Services().router.Override("chatWithAI", {.body = kHalf, .dropAfterBytes = 0});
        Question();
        EXPECT_TRUE(TextAppears("full or read-only"));
        disk.Set(Fault::None);
        // The next save of the record, which takes what could not be written.
        Advance(25);
    }
};

/// What the bubble, the saved row and the next start all show: the text, or the id of the app's
/// own, or kCut for what was cut at the cap.
constexpr auto kCut = "(cut)";

QString Expected(const QString& text) {
    if (text == kCut)
        return QString(kCap, 'w') + "\n\n" + qtTrId("TXT_CHAT_ANSWER_TOO_LONG");
    return text.startsWith("TXT_") ? qtTrId(text.toUtf8()) : text;
}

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

/// How the services, or the user, end the chat's answer on the built program.
struct ChatEnding {
    enum class How {
        /// The services answer with `reply`.
        Answer,
        /// Nothing listens.
        Refuse,
        /// The user clicks the stop button while the answer waits.
        Stop,
    };

    const char* name;
    How how;
    std::optional<zemko::services::RouteOverride> reply;
    const char* expected;
};

class ChatAnswerEndFaultsJourney : public AnswerEndFaultsJourney,
                                   public testing::WithParamInterface<ChatEnding> {};

TEST_P(ChatAnswerEndFaultsJourney, ShowsSavesAndKeepsWhatCameOrSaysThatNoneCame) {
    using enum ChatEnding::How;
    const ChatEnding& ending = GetParam();
    const QString expected = Expected(ending.expected);
    // Where the program's window has them, as it has the same size as the app's.
    const QPoint input = Centre(Find("chatInput"));
    const QPoint stop = Centre(Below(Find("chatInput")->window()->contentItem(), "stopButton"));

    RunProgram(
        [&](zemko::test::BuiltProgram& app, zemko::test::VirtualDisplay& display, quint32 window) {
            if (ending.reply)
                Services().router.Override("chatWithAI", *ending.reply);
            if (ending.how == Refuse)
                Services().Stop();
            ASSERT_TRUE(app.Ask(display, window, input, "how does it end"))
                << app.output.right(3000).toStdString();
            // The stop button comes in once the question has gone: a tap before that is lost.
            if (ending.how == Stop)
                app.TapUntil(display, {stop}, [&] { return app.Answered(); });
            EXPECT_TRUE(app.WaitFor([&] { return app.Answered(); }, 60'000))
                << app.output.right(4000).toStdString();
            if (ending.how == Refuse)
                Services().Start();
            // A request is recorded once it has been answered.
            if (ending.how == Answer)
                EXPECT_EQ(Services().router.Requests("chatWithAI").size(), 1u);
        });
    ASSERT_FALSE(HasFatalFailure()) << ProgramLog();

    // A stop leaves the waiting text, but not the waiting dots.
    EXPECT_TRUE(Eventually([&] { return Shows(expected); }))
        << NewestAnswerShown().left(200).toStdString() << "\n"
        << ProgramLog();
    Screenshot(QString("answer-end-") + ending.name);
    const QStringList saved = ChatJourney::Saved();
    ASSERT_GE(saved.size(), 2);
    EXPECT_EQ(saved[saved.size() - 2], "how does it end");
    EXPECT_EQ(saved.last(), expected);
    if (expected != qtTrId("TXT_CHAT_GENERATING"))
        EXPECT_FALSE(ShowsText(qtTrId("TXT_CHAT_GENERATING")));
}

INSTANTIATE_TEST_SUITE_P(
    , ChatAnswerEndFaultsJourney,
    testing::Values(
        ChatEnding{"finished", ChatEnding::How::Answer, {{.body = kFinished}}, kFinished},
        ChatEnding{"brokenfirst",
                   ChatEnding::How::Answer,
                   {{.body = kHalf, .dropAfterBytes = 0}},
                   "TXT_CHAT_NOT_ANSWERED"},
        ChatEnding{"brokenaftersome",
                   ChatEnding::How::Answer,
                   {{.body = kHalf, .dropAfterBytes = 8}},
                   "Half and"},
        ChatEnding{"refused", ChatEnding::How::Refuse, {}, "TXT_CHAT_NOT_ANSWERED"},
        ChatEnding{"toolarge",
                   ChatEnding::How::Answer,
                   {{.status = 413, .body = ""}},
                   "TXT_CHAT_NOT_ANSWERED"},
        ChatEnding{"servererror",
                   ChatEnding::How::Answer,
                   {{.status = 500, .body = ""}},
                   "TXT_CHAT_NOT_ANSWERED"},
        ChatEnding{"servererrortext",
                   ChatEnding::How::Answer,
                   {{.status = 503, .body = kServerText}},
                   kServerText},
        ChatEnding{"stopped", ChatEnding::How::Stop, {{.delay = 10min}}, "TXT_CHAT_GENERATING"},
        ChatEnding{
            "cutatthecap", ChatEnding::How::Answer, {{.body = QByteArray(2 * kCap, 'w')}}, kCut}),
    [](const auto& info) { return std::string(info.param.name); });

/// The endings that only the app in the test's process can be brought to; see the reasons at
/// each way.
struct InProcessEnding {
    const char* name;
    void (AnswerEndFaultsJourney::*ask)();
    const char* expected;
};

class InProcessAnswerEndFaultsJourney : public AnswerEndFaultsJourney,
                                        public testing::WithParamInterface<InProcessEnding> {};

TEST_P(InProcessAnswerEndFaultsJourney, ShowsSavesAndKeepsWhatCameOrSaysThatNoneCame) {
    const InProcessEnding& ending = GetParam();
    const QString expected = Expected(ending.expected);
    (this->*ending.ask)();
    if (IsSkipped())
        return;
    ASSERT_FALSE(HasFatalFailure());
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
    EXPECT_FALSE(ShowsText(qtTrId("TXT_CHAT_GENERATING")));
}

INSTANTIATE_TEST_SUITE_P(
    , InProcessAnswerEndFaultsJourney,
    testing::Values(
        InProcessEnding{"timedout", &AnswerEndFaultsJourney::TimedOut, "TXT_CHAT_NOT_ANSWERED"},
        InProcessEnding{"outofhandles", &AnswerEndFaultsJourney::OutOfHandles,
                        "TXT_CHAT_NOT_ANSWERED"},
        InProcessEnding{"fulldisk", &AnswerEndFaultsJourney::FullDisk, "TXT_CHAT_NOT_ANSWERED"}),
    [](const auto& info) { return std::string(info.param.name); });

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

/// A picture job that fails as it is asked for, on the built program. Its prompt stays, nothing
/// says that it waits, and the user is told; a finished one keeps its pictures. A picture has no
/// stop and no cap of its own, and when nothing listens the page, which asks first whether the
/// service is up, sends no job at all.
struct PictureEnding {
    const char* name;
    /// What the services put in the place of the job's answer; none for a job that finishes.
    std::optional<zemko::services::RouteOverride> job;
    /// The id of what the dialog tells the user, for a job that fails.
    const char* told = nullptr;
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
    const PictureEnding& ending = GetParam();
    const bool finishes = !ending.job;
    const QPoint tab = Centre(Find("imageTab"));
    OpenTab("image");
    const QPoint input = Centre(Find("imageInput"));
    const QPoint send = Centre(Find("imageSendButton"));
    const QByteArray told =
        finishes ? QByteArray("Dialog: ")
                 : ("Dialog: " + qtTrId("TXT_IMAGE_NOTIFICATION") + " / " + qtTrId(ending.told))
                       .toUtf8();

    RunProgram(
        [&](zemko::test::BuiltProgram& app, zemko::test::VirtualDisplay& display, quint32 window) {
            if (ending.job)
                Services().router.Override("txt2img_v3", *ending.job);
            const auto asked = [&] { return app.output.contains("txt2img_v3"); };
            for (int attempt = 0; attempt < 5 && !asked(); ++attempt) {
                display.Click(window, tab);
                display.Click(window, input);
                display.TypeLine(window, "a paper boat");
                display.Click(window, send);
                app.WaitFor(asked, 3000);
            }
            ASSERT_TRUE(asked()) << app.output.right(3000).toStdString();
            // A job that fails is told at once, and the balance then asked for again; a finished
            // one ends once its pictures have come.
            const auto ended = [&] {
                const QByteArray since = app.output.mid(app.output.indexOf("txt2img_v3"));
                const qsizetype pictures = finishes ? since.indexOf(R"("images":[{)") : 0;
                return pictures >= 0 && since.indexOf("USER CREDIT", pictures) > 0;
            };
            EXPECT_TRUE(app.WaitFor(ended, 60'000)) << app.output.right(3000).toStdString();
            // The program tells its dialogs in its log.
            const QByteArray since = app.output.mid(app.output.indexOf("txt2img_v3"));
            EXPECT_EQ(since.contains(told), !finishes) << since.right(3000).toStdString();
        });
    ASSERT_FALSE(HasFatalFailure()) << ProgramLog();

    OpenTab("image");
    Screenshot(QString("picture-end-") + ending.name);
    // The newest picture is at the foot, below its prompt.
    EXPECT_TRUE(finishes ? Appears("botImageRow/saveButton") : TextAppears("a paper boat"))
        << ProgramLog();
    EXPECT_FALSE(IsShown("botImageRow/Loading"));
    const QStringList expected =
        finishes ? QStringList{"user", "bot with its picture", "bot with its picture"}
                 : QStringList{"user"};
    EXPECT_EQ(PicturesSaved(), expected) << ProgramLog();
}

INSTANTIATE_TEST_SUITE_P(
    , PictureAnswerEndFaultsJourney,
    testing::Values(PictureEnding{"finished", {}},
                    PictureEnding{"brokenfirst",
                                  {{.body = R"({"code": 0})", .dropAfterBytes = 0}},
                                  "TXT_IMAGE_FAILED"},
                    PictureEnding{"brokenaftersome",
                                  {{.body = R"({"code": 0, "data": {})", .dropAfterBytes = 8}},
                                  "TXT_IMAGE_FAILED"},
                    PictureEnding{"toolarge", {{.status = 413, .body = ""}}, "TXT_IMAGE_FAILED"},
                    PictureEnding{"servererror", {{.status = 500, .body = ""}}, "TXT_IMAGE_FAILED"},
                    PictureEnding{"servererrortext",
                                  {{.status = 503, .body = kServerText}},
                                  "TXT_IMAGE_FAILED"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vela::test
