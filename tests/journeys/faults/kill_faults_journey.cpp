#include "app/chat/messages/ui_chat_text_osa.h"
#include "platform/base/database.h"
#include "platform/base/files.h"
#include "tests/journeys/chat/chat_journey.h"
#include "tests/support/built_program.h"
#include "tests/support/services/slow_clients.h"
#include "tests/support/soak.h"
#include "tests/support/test_server.h"

#include <QProcess>
#include <QRandomGenerator>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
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
                        // Once released, the rest comes at once.
                        if (!Released())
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

    bool Released() {
        const std::scoped_lock lock(mutex);
        return released;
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
    /// The text of each visible row of that kind, with the blocks of a long one joined.
    static QStringList RowTexts(QQuickItem* item, const QString& kind) {
        QStringList found;
        if (!item->isVisible())
            return found;
        if (item->objectName() == kind)
            return {TextIn(item)};
        for (QQuickItem* child : item->childItems())
            found += RowTexts(child, kind);
        return found;
    }

    static QString TextIn(QQuickItem* item) {
        if (!item->isVisible())
            return {};
        QString text;
        if (item->objectName() == "messageText" || item->objectName() == "messageBlock")
            text = item->property("text").toString();
        for (QQuickItem* child : item->childItems())
            text += TextIn(child);
        return text;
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
        for (const QString& text : RowTexts(Find("chatList"), "botRow"))
            Report("shown", text);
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

    /// Signs in as the app would, and writes the settings of the program: the model server, and
    /// a log that says when it asks for the credit balance (the chat tab is then shown). Returns
    /// where the chat's input is.
    QPoint SetUpProgram() {
        folder = std::make_unique<QTemporaryDir>();
        model = std::make_unique<ModelServer>();
        const QStringList input = RunRole("setup").input.split(' ');
        if (input.size() != 2)
            return {};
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
        settingsFile = folder->filePath("settings.json");
        zemko::Files::Write(settingsFile, QJsonDocument(settings).toJson());
        return {input[0].toInt(), input[1].toInt()};
    }

    // Only the test itself has them.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ModelServer> model;
    QString settingsFile;
};

TEST_F(KillFaultsJourney, KilledAtRandomMomentsOfAnAnswerItOpensWithAllThatWasSaved) {
    if (qEnvironmentVariableIsSet(kRole))
        return RunApp();

    const std::uint32_t seed = TestSeed();
    SCOPED_TRACE(ReplayHint(seed).toStdString());
    QRandomGenerator random(seed);
    zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    const QPoint inputCentre = SetUpProgram();
    ASSERT_FALSE(inputCentre.isNull()) << "The first start did not reach the chat";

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

        zemko::test::BuiltProgram app(display, Environment(),
                                      {"--data-dir", folder->path(), "--settings", settingsFile});
        const auto waitFor = [&](const std::function<bool()>& done, int limitMs) {
            return app.WaitFor(done, limitMs);
        };
        ASSERT_TRUE(waitFor([&] { return app.output.contains("getUserCredit"); }, 90'000))
            << app.output.toStdString();
        const quint32 window = display.ShownWindow();
        ASSERT_NE(window, 0u);

        // Then waits for the user's row and the answer's to be saved.
        app.Ask(display, window, inputCentre, QString("question %1").arg(kill + 1));
        const auto asked = [&] { return SavedChat().first == rowsBefore + 2; };
        waitFor(asked, 30'000);
        ASSERT_TRUE(asked()) << app.output.toStdString();

        // The first piece makes the answer's row far longer than the waiting row, whose sealed
        // form is about 250 bytes.
        const auto started = [&] { return SavedChat().second > 500; };
        if (beforeFirstPiece) {
            waitFor([] { return false; }, random.bounded(50, 500));
            EXPECT_FALSE(started());
        } else {
            ASSERT_TRUE(waitFor(started, 30'000)) << app.output.toStdString();
            waitFor([] { return false; }, random.bounded(0, 1500));
            const bool mid = started() && !model->Finished();
            EXPECT_TRUE(mid) << "The kill did not fall within the answer";
            midAnswer += mid ? 1 : 0;
        }
        ASSERT_EQ(app.process.state(), QProcess::Running) << app.output.toStdString();
        app.process.kill();
        app.process.waitForFinished();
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

/// A desktop's usual soft limit of open files.
constexpr rlim_t kUsualLimit = 1024;

/// The port of the services inside the app of `folder`, which they keep in their data; 0 until
/// they have started.
int ServicesPort(const QTemporaryDir& folder) {
    try {
        return static_cast<int>(zemko::Database(folder.filePath("services/services.db"))
                                    .First("SELECT port FROM last_port", {},
                                           [](const zemko::SqlRow& row) { return row.Integer(0); })
                                    .value_or(0));
    } catch (const std::exception&) {
        return 0;
    }
}

/// Connections that send the start of a request and never its end, as any program on the machine
/// could.
class HeldConnections {
public:
    HeldConnections(int port, int count) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int index = 0; index < count; ++index) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (socket < 0)
                break;
            held.push_back(socket);
            if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
                ::send(socket, "GET /probe HTTP/1.1\r\nX-Held: ", 30, MSG_NOSIGNAL);
        }
    }
    Q_DISABLE_COPY_MOVE(HeldConnections)
    ~HeldConnections() {
        for (const int socket : held)
            ::close(socket);
    }

    int Count() const { return static_cast<int>(held.size()); }

private:
    std::vector<int> held;
};

// The built program, started with a desktop's usual limit of 1,024 open files, while a program
// holds more connections to its services than that, and then while hundreds of clients send their
// requests slowly or not at all. Each answer comes, and is kept.
TEST_F(KillFaultsJourney, ConnectionsHeldOpenToTheServicesNeitherStarveNorStickAnAnswer) {
    if (qEnvironmentVariableIsSet(kRole))
        return RunApp();
    constexpr int kHeld = 1100;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_max < 4 * kUsualLimit)
        GTEST_SKIP() << "The hard limit of open files here, " << files.rlim_max
                     << ", leaves no room to hold more connections than the usual soft one";
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    const QPoint input = SetUpProgram();
    ASSERT_FALSE(input.isNull()) << "The first start did not reach the chat";
    model->Release();

    zemko::test::BuiltProgram app(
        display, Environment(), {"--data-dir", folder->path(), "--settings", settingsFile}, [] {
            rlimit usual{};
            getrlimit(RLIMIT_NOFILE, &usual);
            usual.rlim_cur = std::min<rlim_t>(usual.rlim_max, kUsualLimit);
            setrlimit(RLIMIT_NOFILE, &usual);
        });
    ASSERT_TRUE(app.WaitFor([&] { return app.output.contains("getUserCredit"); }, 90'000))
        << app.output.toStdString();
    const quint32 window = display.ShownWindow();
    ASSERT_NE(window, 0u);
    const int port = ServicesPort(*folder);
    ASSERT_GT(port, 0);

    {
        const HeldConnections held(port, kHeld);
        ASSERT_EQ(held.Count(), kHeld);
        const auto ended = [&] { return app.Answered(); };
        ASSERT_TRUE(app.Ask(display, window, input, "question under siege"))
            << app.output.toStdString();
        // Each held connection is cut off within seconds, a few hundred at a time.
        EXPECT_TRUE(app.WaitFor(ended, 150'000)) << app.output.right(4000).toStdString();
    }
    // Clients that send slowly, or not at all, hold streams or bodies, and connect again as soon
    // as they are cut off.
    QStringList questions{"question under siege"};
    for (const zemko::test::SlowAttack& attack : zemko::test::kSlowAttacks) {
        SCOPED_TRACE(attack.name);
        const auto openings = attack.Openings(port);
        ASSERT_TRUE(openings) << "No user could sign up";
        // The services run in the app's process.
        const zemko::test::MemoryGrowth memory(app.process.processId());
        zemko::test::SlowClients clients(port, attack.count, *openings, attack.trickle,
                                         attack.sendsOnAfterTheEnd);
        ASSERT_TRUE(clients.WaitUntilOpen(std::chrono::seconds(30)));
        const auto fresh = zemko::test::TimeAFreshRequest(port);
        EXPECT_TRUE(fresh && *fresh < std::chrono::seconds(3)) << "Not answered within 3 s";
        if (attack.freshBodyBytes > 0) {
            zemko::test::WaitUntilSent(clients, attack.count * openings->front().size(),
                                       std::chrono::seconds(10));
            const auto post = zemko::test::TimeAFreshPost(port, attack.freshBodyBytes);
            EXPECT_TRUE(post && *post < std::chrono::seconds(3))
                << "A body not answered within 3 s";
            std::printf("While %s: a fresh POST of %lld KiB took %s\n", attack.name,
                        static_cast<long long>(attack.freshBodyBytes >> 10),
                        post ? qPrintable(QString("%1 ms").arg(post->count())) : "over 10 s");
        }
        questions.append(QString("question while ") + attack.name);
        ASSERT_TRUE(app.Ask(display, window, input, questions.last())) << app.output.toStdString();
        // A stalled request would be cut off only after 30 s.
        EXPECT_TRUE(app.WaitFor([&] { return app.Answered(); }, 20'000))
            << app.output.right(4000).toStdString();
        if (attack.mostGrowthBytes > 0) {
            zemko::test::WaitUntilSent(clients, attack.count * openings->front().size(),
                                       std::chrono::seconds(10));
            EXPECT_LT(memory.MostBytes(), attack.mostGrowthBytes);
        }
        std::printf("While %s: a fresh request took %s, and the app grew by %lld MiB\n",
                    attack.name,
                    fresh ? qPrintable(QString("%1 ms").arg(fresh->count())) : "over 10 s",
                    static_cast<long long>(memory.MostBytes() >> 20));
    }
    EXPECT_FALSE(app.output.contains("Out of resources")) << app.output.right(4000).toStdString();
    app.process.terminate();
    ASSERT_TRUE(app.process.waitForFinished(60'000));

    const Reports next = RunRole("check");
    for (const QString& question : questions) {
        const qsizetype asked = next.saved.indexOf(question);
        ASSERT_TRUE(asked >= 0 && asked + 1 < next.saved.size())
            << question.toStdString() << ": " << next.saved.join('|').toStdString();
        EXPECT_TRUE(next.saved[asked + 1].startsWith(ModelServer::Piece(0)))
            << next.saved[asked + 1].toStdString() << "\n"
            << app.output.right(3000).toStdString();
    }
    const QString answer = next.saved.last();
    // Shown in blocks, cut where it had a space.
    const auto squeezed = [](QString text) { return text.remove(' '); };
    EXPECT_TRUE(std::ranges::any_of(next.shown, [&](const QString& shown) {
        return squeezed(shown) == squeezed(answer);
    })) << next.shown.join('|').toStdString();
    EXPECT_EQ(next.waiting, "no");
}

} // namespace
} // namespace vela::test
