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
#include <sys/stat.h>
#include <unistd.h>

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

TEST(ServicesProgramAndOtherUsers, AnswerTheirUserAlone) {
    if (!CanRunAsAnotherUser())
        GTEST_SKIP() << "Only root can run a client as another user, and the tests do not run as "
                        "root here";
    QTemporaryDir folder;
    QProcess services;
    services.setProcessChannelMode(QProcess::MergedChannels);
    services.start(QCoreApplication::applicationDirPath() + "/../vela-services",
                   {"--data-dir", folder.path()});
    QByteArray output;
    while (!output.contains("Listening on") && services.waitForReadyRead(kStartsWithinMs))
        output += services.readAll();
    const int port = QRegularExpression(R"(Listening on http://127\.0\.0\.1:(\d+))")
                         .match(QString::fromUtf8(output))
                         .captured(1)
                         .toInt();
    ASSERT_GT(port, 0) << output.toStdString();

    ExpectToAnswerTheirUserAlone(port);

    services.terminate();
    ASSERT_TRUE(services.waitForFinished(zemko::test::kQuitsWithinMs));
    EXPECT_EQ(services.exitCode(), 0);
    EXPECT_THAT(services.readAll().toStdString(),
                testing::HasSubstr("they answer only the programs of user 0"));
}

// The app runs the same services inside itself, in the Default and Developer profiles.
TEST(AppServicesAndOtherUsers, AnswerTheirUserAlone) {
    if (!CanRunAsAnotherUser())
        GTEST_SKIP() << "Only root can run a client as another user, and the tests do not run as "
                        "root here";
    const zemko::test::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    QTemporaryDir folder;
    const QString settings = folder.filePath("settings.json");
    zemko::Files::Write(settings, R"({"GlobalConfig": {"selectedProfileId": 2}})");
    zemko::test::BuiltProgram app(display, QProcessEnvironment::systemEnvironment(),
                                  {"--data-dir", folder.filePath("data"), "--settings", settings});
    const auto ending = qScopeGuard([&] { app.Reap(app.process.state() == QProcess::NotRunning); });
    ASSERT_TRUE(app.WaitFor([&] { return app.output.contains("The first frame is shown"); },
                            kStartsWithinMs))
        << app.output.right(3000).toStdString();
    // Its own services' port, of those that it listens on.
    int port = 0;
    for (const int listening : ListeningPorts(app.process.processId())) {
        RawClient probe(listening);
        probe.Write("GET /probe HTTP/1.1\r\nConnection: close\r\n\r\n");
        if (probe.ReadToEnd(5s).endsWith("\r\n\r\nok"))
            port = listening;
    }
    ASSERT_GT(port, 0) << "The app's services were not found";

    ExpectToAnswerTheirUserAlone(port);

    app.process.terminate();
    EXPECT_TRUE(app.WaitFor([&] { return app.process.state() == QProcess::NotRunning; },
                            zemko::test::kQuitsWithinMs));
    EXPECT_EQ(app.process.exitCode(), 0);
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
