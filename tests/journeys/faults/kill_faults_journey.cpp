#include "app/chat/messages/ui_chat_text_osa.h"
#include "platform/base/database.h"
#include "platform/base/files.h"
#include "tests/journeys/chat/chat_journey.h"
#include "tests/support/soak.h"
#include "tests/support/test_server.h"
#include "tests/support/virtual_display.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

#include <unistd.h>

#include <condition_variable>

namespace vela::test {
namespace {

/// Stands in for the model server behind the local services. It sends each answer piece by piece,
/// and its last piece only once released, so that a kill never falls after the end of an answer.
/// When asked, it holds back the first piece as well.
class ModelServer {
public:
    static QString Piece(int index) {
        // The first piece is long, so that its arrival shows in the size of the saved row.
        return index == 0 ? QString("Here is the answer, at length: ").repeated(12)
                          : QString("piece %1, ").arg(index);
    }

    ModelServer() {
        server.http.set_keep_alive_max_count(1);
        server.http.Post("/v1/chat/completions", [this](const auto&, httplib::Response& response) {
            response.set_chunked_content_provider(
                "text/event-stream", [this](std::size_t, httplib::DataSink& sink) {
                    for (int index = 0;; ++index) {
                        std::unique_lock lock(mutex);
                        changed.wait(lock, [&] {
                            return released || (index > 0 && index < kPieces) ||
                                   (index == 0 && !holdFirst);
                        });
                        lock.unlock();
                        const QByteArray event = R"(data: {"choices":[{"delta":{"content":)" +
                                                 Json::Print(Piece(index)) + "}}]}\n\n";
                        if (!sink.write(event.data(), event.size()))
                            return false;
                        if (index == kPieces) {
                            const std::scoped_lock done(mutex);
                            finished = true;
                            sink.write("data: [DONE]\n\n", 14);
                            sink.done();
                            return true;
                        }
                        std::this_thread::sleep_for(std::chrono::milliseconds(60));
                    }
                });
        });
    }

    ~ModelServer() { Release(); }

    /// For the next answer.
    void Arm(bool holdingFirst) {
        const std::scoped_lock lock(mutex);
        released = finished = false;
        holdFirst = holdingFirst;
    }

    /// Whether an answer was sent whole.
    bool Finished() {
        const std::scoped_lock lock(mutex);
        return finished;
    }

    void Release() {
        const std::scoped_lock lock(mutex);
        released = true;
        changed.notify_all();
    }

    QString Url() const { return server.Url("/v1"); }

private:
    static constexpr int kPieces = 400;

    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool holdFirst = false;
    bool finished = false;
    TestServer server;
};

/// Kills the built program at random moments while an answer streams, and checks that each next
/// start shows, and has kept, all that the killed one had saved: an answer that had begun keeps
/// what had come, and one that had not says that it was not answered.
///
/// The test runs itself again as the app, in processes of its own, to sign in first and then to
/// open each next start and report what it shows and what was saved. Reports are JSON lines, so
/// that a line break stays within its line.
class KillFaultsJourney : public ChatJourney {
protected:
    static constexpr auto kRole = "VELA_KILL_ROLE";
    static constexpr auto kData = "VELA_KILL_DATA";
    static constexpr auto kModel = "VELA_KILL_MODEL";
    static constexpr auto kPrefix = "KILL-REPORT ";

    KillFaultsJourney() {
        if (qEnvironmentVariableIsSet(kData))
            options.dataDir = qEnvironmentVariable(kData);
        if (qEnvironmentVariableIsSet(kModel))
            OverrideSettings("LocalServices",
                             QJsonObject{{"modelUrl", qEnvironmentVariable(kModel)}});
    }

    void SetUp() override {
        // The test itself only starts, types and kills.
        if (qEnvironmentVariableIsSet(kRole))
            ChatJourney::SetUp();
    }

    void TearDown() override {
        if (qEnvironmentVariableIsSet(kRole))
            ChatJourney::TearDown();
    }

    static void Report(const QString& kind, const QString& text = {}) {
        const QByteArray line =
            kPrefix + QJsonDocument(QJsonArray{kind, text}).toJson(QJsonDocument::Compact) + '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }

    /// The texts of the visible rows of that kind.
    static std::vector<QQuickItem*> RowTexts(QQuickItem* item, const QString& kind,
                                             bool inRow = false) {
        std::vector<QQuickItem*> found;
        if (!item->isVisible())
            return found;
        inRow = inRow || item->objectName() == kind;
        if (inRow && item->objectName() == "messageText")
            found.push_back(item);
        for (QQuickItem* child : item->childItems())
            std::ranges::move(RowTexts(child, kind, inRow), std::back_inserter(found));
        return found;
    }

    /// As the app: "setup" signs in and says where the input is, "check" says what it shows and
    /// what was saved.
    void RunApp() {
        if (qEnvironmentVariable(kRole) == "setup") {
            Services().store.Execute("UPDATE ai_users SET credits = 1000000");
            QQuickItem* input = Find("chatInput");
            const QPointF centre = input->mapToScene({input->width() / 2, input->height() / 2});
            return Report("input",
                          QString("%1 %2").arg(qRound(centre.x())).arg(qRound(centre.y())));
        }
        for (const ChatTextData& row : UIChatTextOSA::History({}))
            Report("saved", row.Text);
        for (QQuickItem* text : RowTexts(Find("chatList"), "botRow"))
            Report("shown", text->property("text").toString());
        Report("waiting", ShowsText(qtTrId("TXT_CHAT_GENERATING")) ? "yes" : "no");
        Screenshot("chat-after-a-kill");
        Report("notAnswered", qtTrId("TXT_CHAT_NOT_ANSWERED"));
    }

    struct Reports {
        QStringList saved;
        QStringList shown;
        QString input;
        QString waiting;
        QString notAnswered;
    };

    /// Runs the test program as the app, to its end.
    Reports RunRole(const QString& role) {
        QProcess process;
        process.setProcessEnvironment(Environment(role));
        process.setProcessChannelMode(QProcess::MergedChannels);
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        process.start(QCoreApplication::applicationFilePath(),
                      {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
        process.waitForFinished(180'000);
        const QString output = QString::fromUtf8(process.readAll());
        EXPECT_EQ(process.exitCode(), 0) << role.toStdString() << ":\n" << output.toStdString();
        Reports reports;
        for (const QString& line : output.split('\n')) {
            if (!line.startsWith(kPrefix))
                continue;
            const QJsonArray report = QJsonDocument::fromJson(line.mid(12).toUtf8()).array();
            const QString kind = report.at(0).toString();
            const QString text = report.at(1).toString();
            if (kind == "saved")
                reports.saved.append(text);
            else if (kind == "shown")
                reports.shown.append(text);
            else if (kind == "input")
                reports.input = text;
            else if (kind == "waiting")
                reports.waiting = text;
            else if (kind == "notAnswered")
                reports.notAnswered = text;
        }
        return reports;
    }

    QProcessEnvironment Environment(const QString& role = {}) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kData, folder->path());
        environment.insert(kModel, model->Url());
        if (!role.isEmpty())
            environment.insert(kRole, role);
        return environment;
    }

    /// What the file holds of the saved chat: how many rows, and how long the newest is, sealed.
    /// Zeros while it cannot be read.
    std::pair<qint64, qint64> SavedChat() const {
        try {
            zemko::Database database(folder->filePath("save.db"));
            return database
                .First(
                    "SELECT count(*), (SELECT length(sealed) FROM rows WHERE copy = 0 AND "
                    "list = ?1 ORDER BY key DESC LIMIT 1) FROM rows WHERE copy = 0 AND list = ?1",
                    {"ChatTexts"},
                    [](const zemko::SqlRow& row) {
                        return std::pair(row.Integer(0), row.Integer(1));
                    })
                .value_or(std::pair(0, 0));
        } catch (const std::exception&) {
            return {0, 0};
        }
    }

    // Only the test itself has them.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ModelServer> model;
};

TEST_F(KillFaultsJourney, KilledAtRandomMomentsOfAnAnswerItOpensWithAllThatWasSaved) {
    if (qEnvironmentVariableIsSet(kRole))
        return RunApp();

    const std::uint32_t seed = TestSeed();
    SCOPED_TRACE(ReplayHint(seed).toStdString());
    QRandomGenerator random(seed);
    zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    folder = std::make_unique<QTemporaryDir>();
    model = std::make_unique<ModelServer>();

    const QStringList input = RunRole("setup").input.split(' ');
    ASSERT_EQ(input.size(), 2) << "The first start did not reach the chat";
    const QPoint inputCentre(input[0].toInt(), input[1].toInt());
    // The app as it runs in the test, with a log that says when it asks for the credit balance:
    // the chat tab is then shown.
    QJsonObject settings = options.settings;
    settings["LocalServices"] = QJsonObject{{"modelUrl", model->Url()}};
    QJsonArray profiles =
        zemko::Json::Parse(zemko::Files::Read(":/assets/GameAssets/Profiles.json"))["profiles"]
            .toArray();
    for (QJsonValueRef profile : profiles) {
        QJsonObject logging = profile.toObject();
        logging["verboseLog"] = logging["logRestApi"] = true;
        profile = logging;
    }
    settings["Profiles"] = QJsonObject{{"profiles", profiles}};
    const QString settingsFile = folder->filePath("settings.json");
    zemko::Files::Write(settingsFile, QJsonDocument(settings).toJson());

    QString fullAnswer;
    for (int index = 0; index < 400; ++index)
        fullAnswer += ModelServer::Piece(index);
    const int kills = SoakOr(3, 60);
    int midAnswer = 0;
    QStringList savedBefore;
    // The last kill falls before the answer has begun.
    for (int kill = 0; kill <= kills; ++kill) {
        const bool beforeFirstPiece = kill == kills;
        SCOPED_TRACE(kill + 1);
        model->Arm(beforeFirstPiece);
        const qint64 rowsBefore = SavedChat().first;

        QProcess app;
        QProcessEnvironment environment = Environment();
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", display.Name());
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QCoreApplication::applicationDirPath() + "/../vela",
                  {"--data-dir", folder->path(), "--settings", settingsFile});
        QByteArray output;
        const auto waitFor = [&](const std::function<bool()>& done, int limitMs) {
            QElapsedTimer since;
            since.start();
            while (!done() && app.state() != QProcess::NotRunning && since.elapsed() < limitMs) {
                app.waitForReadyRead(20);
                output += app.readAll();
            }
            return done();
        };
        ASSERT_TRUE(waitFor([&] { return output.contains("getUserCredit"); }, 90'000))
            << output.toStdString();
        const quint32 window = display.ShownWindow();
        ASSERT_NE(window, 0u);

        // Asks until the app says that it is answering: a click on the input while it answers
        // would stop the answer. Then waits for the user's row and the answer's to be saved.
        const auto answering = [&] { return output.contains("Tab switching is blocked"); };
        for (int attempt = 0; attempt < 5 && !answering(); ++attempt) {
            display.Click(window, inputCentre);
            display.TypeLine(window, QString("question %1").arg(kill + 1));
            waitFor(answering, 3000);
        }
        const auto asked = [&] { return SavedChat().first == rowsBefore + 2; };
        waitFor(asked, 30'000);
        ASSERT_TRUE(asked()) << output.toStdString();

        // The first piece makes the answer's row far longer than the waiting row, whose sealed
        // form is about 250 bytes.
        const auto started = [&] { return SavedChat().second > 500; };
        if (beforeFirstPiece) {
            waitFor([] { return false; }, random.bounded(50, 500));
            EXPECT_FALSE(started());
        } else {
            ASSERT_TRUE(waitFor(started, 30'000)) << output.toStdString();
            waitFor([] { return false; }, random.bounded(0, 1500));
            const bool mid = started() && !model->Finished();
            EXPECT_TRUE(mid) << "The kill did not fall within the answer";
            midAnswer += mid ? 1 : 0;
        }
        ASSERT_EQ(app.state(), QProcess::Running) << output.toStdString();
        app.kill();
        app.waitForFinished();
        model->Release();

        const Reports next = RunRole("check");
        ASSERT_EQ(next.saved.size(), savedBefore.size() + 2) << next.saved.join('|').toStdString();
        EXPECT_EQ(next.saved.mid(0, savedBefore.size()), savedBefore);
        EXPECT_EQ(next.saved[savedBefore.size()], QString("question %1").arg(kill + 1));
        const QString answer = next.saved.last();
        if (beforeFirstPiece) {
            EXPECT_EQ(answer, next.notAnswered);
        } else {
            EXPECT_TRUE(answer.startsWith(ModelServer::Piece(0)) && fullAnswer.startsWith(answer))
                << answer.toStdString();
            EXPECT_NE(answer, fullAnswer) << "The answer was not cut by the kill";
        }
        EXPECT_TRUE(next.shown.contains(answer)) << next.shown.join('|').toStdString();
        EXPECT_EQ(next.waiting, "no");
        savedBefore = next.saved;
    }
    EXPECT_EQ(midAnswer, kills);
    std::printf("Kills: %d, of which mid-answer: %d\n", kills + 1, midAnswer);
}

} // namespace
} // namespace vela::test
