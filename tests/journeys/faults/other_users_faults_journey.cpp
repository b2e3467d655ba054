#include "platform/engine/net/network.h"
#include "services/local_services.h"
#include "tests/support/another_user.h"
#include "tests/support/built_program.h"
#include "tests/support/services/slow_clients.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <thread>

namespace vela::test {
namespace {

using namespace std::chrono_literals;
using zemko::test::CanRunAsAnotherUser;
using zemko::test::RawClient;
using zemko::test::SignUpAnonymously;
using zemko::test::StartAsAnotherUser;
using zemko::test::Users;

// What a program takes to start, with the sanitizers on a loaded machine.
constexpr int kStartsWithinMs = 90'000;
constexpr auto kAnsweredWithin = 3s;

/// A request for every route of the services, as its method and pattern make it: each kind of
/// route that there is, and whatever a new one is.
QByteArrayList RequestsOfEveryRoute() {
    const QTemporaryDir folder;
    const zemko::services::LocalServices services({.dataDir = folder.path()});
    QByteArrayList requests;
    for (const QString& route : services.router.Routes()) {
        QByteArray path = route.section(' ', 1).toUtf8();
        if (path.endsWith('*'))
            path.back() = 'x';
        requests.append(route.section(' ', 0, 0).toUtf8() + ' ' + path +
                        " HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: "
                        "2\r\nConnection: close\r\n\r\n{}");
    }
    return requests;
}

/// The services at `port`, which the user who runs this test runs, answer that user alone:
/// another user of the machine gets no answer from any route, not even from the event stream of
/// the user's own token, while the user is answered at once; and 300 connections of another user
/// at a time, each opened again as soon as it is closed and asking for the streams of 16
/// accounts, hold no place that the user's own request or stream would need.
void ExpectToAnswerTheirUserAlone(int port) {
    const auto user = SignUpAnonymously(port);
    ASSERT_TRUE(user) << "The user's own sign-up was not answered";
    Users others;
    for (int index = 0; index < 16; ++index) {
        const auto other = SignUpAnonymously(port);
        ASSERT_TRUE(other);
        others.push_back(*other);
    }
    const QByteArray ownStream = zemko::test::EventStreams({*user}).front();
    QByteArrayList requests = RequestsOfEveryRoute();
    // The mails and the AI backend are among them.
    for (const QByteArray route : {"GET /mail ", "POST /ai/login ", "GET /realtime/"}) {
        EXPECT_TRUE(std::ranges::any_of(requests, [&](const QByteArray& request) {
            return request.startsWith(route);
        })) << route.toStdString();
    }
    requests.append(ownStream);

    QByteArrayList holding{"hold", QByteArray::number(port), "300"};
    for (const QByteArray& opening : zemko::test::EventStreams(others))
        holding.append(opening);
    holding.append("POST /probe HTTP/1.1\r\nContent-Length: 100000\r\n\r\n");
    QProcess holder;
    StartAsAnotherUser(holder, holding);
    ASSERT_TRUE(holder.waitForReadyRead(30'000) && holder.readAll().startsWith("open"))
        << "Another user's connections were not opened";

    QProcess asker;
    StartAsAnotherUser(asker, QByteArrayList{"ask", QByteArray::number(port)} + requests);
    // The user's own, at the same time.
    std::chrono::milliseconds slowest{0};
    for (const QByteArray& request : requests) {
        SCOPED_TRACE(request.left(request.indexOf('\r')).toStdString());
        const auto start = std::chrono::steady_clock::now();
        RawClient own(port);
        own.Write(request);
        const QByteArray answer = own.ReadUntil("\r\n\r\n", 10s);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 ")) << "The user's own request was not answered";
        EXPECT_LT(took, kAnsweredWithin);
        slowest = std::max(slowest, took);
    }
    std::printf("The slowest of the user's own %lld answers took %lld ms\n",
                static_cast<long long>(requests.size()), static_cast<long long>(slowest.count()));
    RawClient stream(port);
    stream.Write(ownStream);
    EXPECT_TRUE(stream.ReadUntil("event: put", 10s).startsWith("HTTP/1.1 200"))
        << "The user's own stream found no place";

    ASSERT_TRUE(asker.waitForFinished(static_cast<int>(requests.size()) * 6'000));
    const QList<QByteArray> told = asker.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(told.size(), requests.size());
    for (qsizetype index = 0; index < requests.size(); ++index) {
        EXPECT_EQ(told[index].trimmed(), "0 closed")
            << "Another user was answered: "
            << requests[index].left(requests[index].indexOf('\r')).toStdString();
    }
    holder.closeWriteChannel();
    if (!holder.waitForFinished(10'000))
        holder.kill();
    holder.waitForFinished();
}

/// The listening ports on loopback of process `pid`.
QList<int> ListeningPorts(qint64 pid) {
    QSet<QByteArray> sockets;
    const QString fds = QString("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fds).entryList(QDir::Files | QDir::System)) {
        char target[64] = {};
        if (::readlink(QFile::encodeName(fds + '/' + fd).constData(), target, sizeof target - 1) >
            0)
            sockets.insert(target);
    }
    QFile table(QString("/proc/%1/net/tcp").arg(pid));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    QList<int> ports;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        // sl local_address rem_address st ... inode
        if (columns.size() > 9 && columns[1].startsWith("0100007F:") && columns[3] == "0A" &&
            sockets.contains("socket:[" + columns[9] + ']'))
            ports.append(columns[1].mid(9).toInt(nullptr, 16));
    }
    return ports;
}

/// The connections in TIME_WAIT that the machine's socket table holds.
int InTimeWait() {
    QFile table("/proc/net/tcp");
    if (!table.open(QIODevice::ReadOnly))
        return 0;
    int waiting = 0;
    for (const QByteArray& line : table.readAll().split('\n'))
        waiting += line.simplified().split(' ').value(3) == "06";
    return waiting;
}

/// Grows the machine's socket table to some `count` connections in TIME_WAIT, as a busy machine
/// has, with connections of the test's own, made within `limit`: each client closes first, so
/// that its end waits. The kernel lets them go a minute later, those of earlier tests too, and so
/// the table is counted again as it grows. Returns how many the table holds.
int GrowSocketTable(int count, std::chrono::seconds limit) {
    constexpr int kEachListener = 15'000;
    constexpr int kAtOnce = 500;
    const auto end = std::chrono::steady_clock::now() + limit;
    int held = InTimeWait();
    int made = 0;
    while (held < count && made < 2 * count && std::chrono::steady_clock::now() < end) {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto closing = qScopeGuard([listener] { ::close(listener); });
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listener, kAtOnce) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            break;
        const int wanted = std::min(kEachListener, count - held);
        for (int onThis = 0; onThis < wanted && std::chrono::steady_clock::now() < end;
             onThis += kAtOnce) {
            std::vector<int> clients;
            std::vector<int> taken;
            for (int index = 0; index < kAtOnce; ++index) {
                const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                    ::close(client);
                    break;
                }
                clients.push_back(client);
                pollfd waiting{.fd = listener, .events = POLLIN};
                if (::poll(&waiting, 1, 1000) == 1)
                    taken.push_back(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
            }
            for (const int client : clients)
                ::close(client);
            for (const int socket : taken)
                ::close(socket);
            made += static_cast<int>(clients.size());
            if (clients.empty())
                break;
        }
        held = InTimeWait();
    }
    return held;
}

/// How the user's own client fared: a fresh GET every 50 ms, each timed from its connect to the
/// end of its answer.
struct Answers {
    int asked = 0;
    int answered = 0;
    std::chrono::milliseconds worst{0};
};

Answers AskEvery50Ms(int port, std::chrono::seconds span) {
    Answers answers;
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        const auto start = std::chrono::steady_clock::now();
        {
            RawClient own(port);
            own.Write("GET /probe HTTP/1.1\r\nConnection: close\r\n\r\n");
            ++answers.asked;
            answers.answered += own.ReadToEnd(10s).endsWith("\r\n\r\nok");
        }
        answers.worst =
            std::max(answers.worst, std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - start));
        std::this_thread::sleep_until(start + 50ms);
    }
    return answers;
}

/// Processes of another user that connect to a port and reset each connection at once, as fast
/// as they can, until `End()`.
class Resetters {
public:
    Resetters(int count, int port) {
        for (int index = 0; index < count; ++index) {
            processes.push_back(std::make_unique<QProcess>());
            StartAsAnotherUser(*processes.back(), {"reset", QByteArray::number(port), "60"});
        }
        for (const auto& process : processes)
            started = started && process->waitForReadyRead(30'000) &&
                      process->readAll().startsWith("resetting");
    }
    ~Resetters() { End(); }

    bool Started() const { return started; }

    /// Whether each was still at it when asked to end, and how many connections they reset.
    std::pair<bool, long long> End() {
        bool running = true;
        long long resets = 0;
        for (const auto& process : processes) {
            running = running && process->state() == QProcess::Running;
            process->closeWriteChannel();
            if (!process->waitForFinished(10'000))
                process->kill();
            process->waitForFinished();
            resets += process->readAllStandardOutput().trimmed().split(' ').value(0).toLongLong();
        }
        processes.clear();
        return {running, resets};
    }

private:
    std::vector<std::unique_ptr<QProcess>> processes;
    bool started = true;
};

/// While the machine's socket table holds some 60,000 entries, another user of the machine who
/// connects and resets at once, as fast as it can from several processes, holds the user's own
/// requests back by no more than a moment: the services never read the whole table for a
/// connection, and take connections faster than they come. The quiet figure is taken while the
/// same processes reset connections at a port where nothing listens, so that the machine is as
/// busy and only the services are spared.
void ExpectResetsNotToHoldTheUserBack(int port) {
    constexpr int kResetters = 8;
    const int grown = GrowSocketTable(60'000, 30s);
    // A port that is bound but does not listen refuses every connection at once.
    const int closed = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto closing = qScopeGuard([closed] { ::close(closed); });
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(closed, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::getsockname(closed, reinterpret_cast<sockaddr*>(&address), &size), 0);

    Resetters elsewhere(kResetters, ntohs(address.sin_port));
    ASSERT_TRUE(elsewhere.Started()) << "Another user's processes did not start";
    const Answers quiet = AskEvery50Ms(port, 5s);
    EXPECT_TRUE(elsewhere.End().first) << "The resets ended before the answers";

    Resetters atTheServices(kResetters, port);
    ASSERT_TRUE(atTheServices.Started()) << "Another user's processes did not start";
    const Answers flooded = AskEvery50Ms(port, 5s);
    const auto [running, resets] = atTheServices.End();
    EXPECT_TRUE(running) << "The resets ended before the answers";

    std::printf("With %d connections in TIME_WAIT, %d of the user's own %d requests were "
                "answered within %lld ms; with another user's %lld resets as well, %d of %d within "
                "%lld ms\n",
                grown, quiet.answered, quiet.asked, static_cast<long long>(quiet.worst.count()),
                resets, flooded.answered, flooded.asked,
                static_cast<long long>(flooded.worst.count()));
    EXPECT_GE(grown, 50'000) << "The socket table did not grow";
    EXPECT_GT(resets, 10'000) << "Another user's connections were not made";
    EXPECT_EQ(quiet.answered, quiet.asked);
    EXPECT_EQ(flooded.answered, flooded.asked)
        << "The user's own requests were not answered while another user reset connections";
    EXPECT_LE(flooded.worst, quiet.worst + 100ms)
        << "Another user's reset connections held the user's own requests back";
}

/// vela-services, run by the user who runs the test, on a free port.
class ServicesProgram {
public:
    ServicesProgram() {
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationDirPath() + "/../vela-services",
                      {"--data-dir", folder.path()});
        while (!output.contains("Listening on") && process.waitForReadyRead(kStartsWithinMs))
            output += process.readAll();
        port = QRegularExpression(R"(Listening on http://127\.0\.0\.1:(\d+))")
                   .match(QString::fromUtf8(output))
                   .captured(1)
                   .toInt();
    }

    /// Ends it as a signal does, and returns what it wrote.
    QByteArray End() {
        process.terminate();
        EXPECT_TRUE(process.waitForFinished(zemko::test::kQuitsWithinMs));
        EXPECT_EQ(process.exitCode(), 0);
        return output + process.readAll();
    }

    QTemporaryDir folder;
    QProcess process;
    QByteArray output;
    int port = 0;
};

/// The app in the Developer profile, which runs the same services inside itself.
class AppServices {
public:
    AppServices() {
        zemko::Files::Write(folder.filePath("settings.json"),
                            R"({"GlobalConfig": {"selectedProfileId": 2}})");
        if (!display.Ready())
            return;
        app.emplace(display, QProcessEnvironment::systemEnvironment(),
                    QStringList{"--data-dir", folder.filePath("data"), "--settings",
                                folder.filePath("settings.json")});
        if (!app->WaitFor([&] { return app->output.contains("The first frame is shown"); },
                          kStartsWithinMs))
            return;
        // Its own services' port, of those that it listens on.
        for (const int listening : ListeningPorts(app->process.processId())) {
            RawClient probe(listening);
            probe.Write("GET /probe HTTP/1.1\r\nConnection: close\r\n\r\n");
            if (probe.ReadToEnd(5s).endsWith("\r\n\r\nok"))
                port = listening;
        }
    }
    ~AppServices() {
        if (app)
            app->Reap(app->process.state() == QProcess::NotRunning);
    }

    /// Why it has no port, for a failed test.
    std::string Why() const {
        if (!display.Ready())
            return "Xvfb did not start";
        return "The app's services were not found: " + app->output.right(3000).toStdString();
    }

    void End() {
        app->process.terminate();
        EXPECT_TRUE(app->WaitFor([&] { return app->process.state() == QProcess::NotRunning; },
                                 zemko::test::kQuitsWithinMs));
        EXPECT_EQ(app->process.exitCode(), 0);
    }

    const zemko::test::VirtualDisplay display;
    QTemporaryDir folder;
    std::optional<zemko::test::BuiltProgram> app;
    int port = 0;
};

/// Tests of a program that runs clients as another user of the machine.
class WithAnotherUser : public testing::Test {
protected:
    void SetUp() override {
        if (!CanRunAsAnotherUser())
            GTEST_SKIP() << "Only root can run a client as another user, and the tests do not run "
                            "as root here";
    }
};
using ServicesProgramAndOtherUsers = WithAnotherUser;
using AppServicesAndOtherUsers = WithAnotherUser;

TEST_F(ServicesProgramAndOtherUsers, AnswerTheirUserAlone) {
    ServicesProgram services;
    ASSERT_GT(services.port, 0) << services.output.toStdString();

    ExpectToAnswerTheirUserAlone(services.port);

    EXPECT_THAT(services.End().toStdString(),
                testing::HasSubstr("they answer only the programs of user 0"));
}

TEST_F(ServicesProgramAndOtherUsers, AnotherUsersResetsDoNotHoldTheirUserBack) {
    ServicesProgram services;
    ASSERT_GT(services.port, 0) << services.output.toStdString();

    ExpectResetsNotToHoldTheUserBack(services.port);

    services.End();
}

// A port that another program listens on is told as taken, with who holds it and what to do.
TEST_F(ServicesProgramAndOtherUsers, SayWhoHoldsTheirPort) {
    const struct {
        uid_t holder;
        const char* told;
    } cases[] = {
        {::geteuid(), "another program of yours"},
        {65534, "a program of another user of this machine (user 65534)"},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.told);
        // The kernel gives a socket the file system's user of the thread that makes it.
        const auto own = static_cast<uid_t>(::setfsuid(tried.holder));
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ::setfsuid(own);
        const auto closing = qScopeGuard([listener] { ::close(listener); });
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(::listen(listener, 1), 0);
        ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
        const int port = ntohs(address.sin_port);

        QTemporaryDir folder;
        QProcess services;
        services.start(QCoreApplication::applicationDirPath() + "/../vela-services",
                       {"--port", QString::number(port), "--data-dir", folder.path()});
        ASSERT_TRUE(services.waitForFinished(kStartsWithinMs));
        EXPECT_EQ(services.exitCode(), 1);
        EXPECT_EQ(services.readAllStandardError().trimmed().toStdString(),
                  QString("vela-services: Cannot listen on 127.0.0.1:%1: the port is taken by %2. "
                          "Give another port, or end the program that holds it")
                      .arg(port)
                      .arg(tried.told)
                      .toStdString());
    }
}

// The app runs the same services inside itself, in the Default and Developer profiles.
TEST_F(AppServicesAndOtherUsers, AnswerTheirUserAlone) {
    AppServices app;
    ASSERT_GT(app.port, 0) << app.Why();

    ExpectToAnswerTheirUserAlone(app.port);

    app.End();
}

TEST_F(AppServicesAndOtherUsers, AnotherUsersResetsDoNotHoldTheirUserBack) {
    AppServices app;
    ASSERT_GT(app.port, 0) << app.Why();

    ExpectResetsNotToHoldTheUserBack(app.port);

    app.End();
}

// The other way: the Remote profile's address taken first by another user, while the user's own
// services do not run there, as docs/services.md has them run. The program asks it again and
// again, in vain, and says so once.
TEST(AppAndAnotherUsersServer, SendsItNothing) {
    if (!CanRunAsAnotherUser())
        GTEST_SKIP() << "Only root can run a server as another user, and the tests do not run as "
                        "root here";
    zemko::test::AnotherUsersServer other;
    ASSERT_GT(other.Port(), 0);
    const zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    QTemporaryDir folder;
    const QString settings = folder.filePath("settings.json");
    const QString address = QString("127.0.0.1:%1").arg(other.Port());
    zemko::test::WriteProgramSettings(
        QJsonObject{{"GlobalConfig", QJsonObject{{"selectedProfileId", 3}}}}, "http://" + address,
        settings);
    zemko::test::BuiltProgram app(display, QProcessEnvironment::systemEnvironment(),
                                  {"--data-dir", folder.filePath("data"), "--settings", settings});
    const auto ending = qScopeGuard([&] { app.Reap(app.process.state() == QProcess::NotRunning); });

    ASSERT_TRUE(app.WaitFor([&] { return other.Connections() >= 3 || other.WasSentAnything(); },
                            kStartsWithinMs))
        << app.output.right(3000).toStdString();
    EXPECT_FALSE(other.WasSentAnything()) << "Another user's server was sent the user's requests";
    const QByteArray told = zemko::ToldOfAnotherUsersServer(address).toUtf8();
    EXPECT_TRUE(app.WaitFor([&] { return app.output.contains(told); }, kStartsWithinMs));
    app.process.terminate();
    EXPECT_TRUE(app.WaitFor([&] { return app.process.state() == QProcess::NotRunning; },
                            zemko::test::kQuitsWithinMs));
    EXPECT_EQ(app.output.count(told), 1) << "The user was not told once";
    EXPECT_EQ(other.End().bytes, 0) << "Another user's server was sent the user's requests";
}

} // namespace
} // namespace vela::test
