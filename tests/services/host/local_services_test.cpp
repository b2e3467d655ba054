#include "platform/base/peer_owner.h"
#include "tests/services/backend/backend_test.h"
#include "tests/support/services/services_test.h"
#include "tests/support/services/slow_clients.h"

#include <QDir>
#include <QScopeGuard>
#include <QTcpSocket>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

namespace zemko::test {
namespace {

using namespace std::chrono_literals;

const QString kDocuments = "/v1/projects/demo-vela/databases/(default)/documents";

int OpenFileHandles() {
    return static_cast<int>(QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size());
}

class LocalServicesTest : public ServicesTest {
protected:
    HttpResponse Send(const QByteArray& method, const QString& path, const QString& token = {},
                      const QByteArray& body = {}) {
        return Await(Fetch(
            {method,
             Services().Url(path),
             {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token.toUtf8()}},
             body}));
    }
};

TEST_F(LocalServicesTest, BadInputGetsAJsonErrorAndTheServerGoesOn) {
    const QString userId = SignInAnonymously();
    const QString own = kDocuments + "/Users/" + userId;
    const QString expired = Await(CloudAuth::Ins().IdToken(false));
    Services().clock.Advance(61min);
    const QString token = Await(CloudAuth::Ins().IdToken(true));
    const QString forged = token.section('.', 0, 1) + '.' + expired.section('.', 2);

    const struct {
        int status;
        QByteArray method;
        QString path;
        QString token;
        QByteArray body;
    } cases[] = {
        {401, "GET", own},
        {401, "GET", own, forged},
        {401, "GET", own, expired},
        {401, "POST", "/functions/arena-get", forged, "{}"},
        {401, "GET", "/realtime/sessionID/" + userId + ".json"},
        {403, "GET", "/realtime/sessionID/other.json?auth=" + token},
        {400, "POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp", "", "{broken"},
        {400, "POST", "/identitytoolkit.googleapis.com/v1/accounts:lookup", "", "{}"},
        {400, "POST", "/securetoken.googleapis.com/v1/token", "",
         R"({"grant_type": "refresh_token"})"},
        {400, "PATCH", own, token, R"({"fields": {"a": 1}})"},
        {400, "PATCH", own, token, R"({"fields": {"a": {"integerValue": "x"}}})"},
        {400, "PATCH", own + "?updateMask.fieldPaths=a.", token, "{}"},
        {413, "PATCH", own, token, QByteArray(Services().options.maxBodyBytes + 1, ' ')},
        {404, "GET", "/nowhere"},
        {404, "DELETE", "/probe"},
        {404, "GET", "/line%0Abreak"},
        {414, "GET", "/probe?q=" + QString(50'000, 'x')},
        {414, "GET", own + "?q=" + QString(100'000, 'x')},
        {400, "GET", "/probe", QString(10'000, 'x')},
        {431, "GET", "/probe", QString(70'000, 'x')},
    };
    for (const auto& bad : cases) {
        const HttpResponse response = Send(bad.method, bad.path, bad.token, bad.body);
        EXPECT_EQ(response.status, bad.status) << qPrintable(bad.path);
        EXPECT_EQ(QJsonDocument::fromJson(response.body)["error"]["code"], bad.status)
            << qPrintable(bad.path);
    }
    EXPECT_EQ(Send("GET", "/probe").status, 200);
    EXPECT_EQ(log.Lines(), QStringList());
    Services().router.ClearRequests();
}

// A person opens a mail's link in a browser: whatever becomes of it, the answer is a page, and one
// that cannot be followed says why and what to do.
TEST_F(LocalServicesTest, AMailLinkThatCannotBeFollowedSaysSoInAPage) {
    const QString email = "ada@example.com";
    Await(CloudAuth::Ins().CreateUser(email, "first secret"));
    Await(CloudAuth::Ins().SendEmailVerification());
    const QString verify = Services().MailLink(email);
    Await(CloudAuth::Ins().SendPasswordResetEmail(email));
    const QString used = Services().MailLink(email);
    const auto open = [&](const QString& link, const FormFields& form,
                          const QByteArray& cookie = {}) {
        HttpRequest request =
            form.empty() ? HttpRequest::Get(link) : HttpRequest::PostForm(link, form);
        if (!cookie.isEmpty())
            request.SetHeader("Cookie", cookie);
        return Await(Fetch(request));
    };
    const auto isPage = [](const HttpResponse& answer, const QString& text) {
        return answer.body.startsWith("<!doctype html>") && answer.Text().contains(text);
    };
    const HttpResponse tooShort = open(used, {{"newPassword", "12345"}});
    EXPECT_EQ(tooShort.status, 400);
    EXPECT_TRUE(isPage(tooShort, "6 characters at least") && isPage(tooShort, "<form"))
        << tooShort.Text().toStdString();
    EXPECT_TRUE(isPage(open(used, {{"newPassword", "second secret"}}), "is changed"));
    Await(CloudAuth::Ins().SendPasswordResetEmail(email));
    const QString expired = Services().MailLink(email);
    Services().clock.Advance(73h);

    const QString askAgain = "\u201cForgot your password?\u201d";
    const QString reset = Services().Url("/account/reset");
    const struct {
        const char* name;
        QString link;
        FormFields form = {};
        QString says;
        int status = 400;
        /// A header of the browser's.
        QByteArray cookie = {};
    } cases[] = {
        {"a reset link used", used, {}, "It was used already"},
        {"a reset link used, and its form sent",
         used,
         {{"newPassword", "third secret"}},
         "It was used already"},
        {"a reset link expired", expired, {}, "it has expired"},
        {"a reset link guessed",
         Services().Url("/account/reset?oobCode=guess"),
         {},
         "It was used already"},
        {"a verification link expired", verify, {}, "It has expired"},
        {"a verification link guessed",
         Services().Url("/account/verify?oobCode=guess"),
         {},
         "It has expired"},
        {"a reset link whose code is 100 kB long",
         reset + "?oobCode=" + QString(100'000, 'x'),
         {},
         "The address is too long",
         414},
        {"the mailbox with a query of 50 kB",
         Services().Url("/mail?") + QString(50'000, 'x'),
         {},
         "The address is too long",
         414},
        {"a reset link with a header of 10 kB",
         reset + "?oobCode=guess",
         {},
         "cannot be served",
         400,
         QByteArray(10'000, 'x')},
        {"a reset link with a head of 70 kB",
         reset + "?oobCode=guess",
         {},
         "headers are too long",
         431,
         QByteArrayList(10, QByteArray(7'000, 'x')).join("; ")},
        {"a reset form too large",
         used,
         {{"newPassword", QString(Services().options.maxBodyBytes, 'x')}},
         "The body is too large",
         413},
    };
    for (const auto& link : cases) {
        SCOPED_TRACE(link.name);
        const HttpResponse answer = open(link.link, link.form, link.cookie);
        EXPECT_EQ(answer.status, link.status);
        EXPECT_TRUE(isPage(answer, link.says) && isPage(answer, askAgain))
            << answer.Text().toStdString();
    }
    EXPECT_EQ(log.Lines(), QStringList());
}

TEST_F(LocalServicesTest, DataTokensAndPortOutliveTheServer) {
    const QString own = kDocuments + "/Users/" + SignInAnonymously();
    const QString token = Await(CloudAuth::Ins().IdToken(false));
    Send("PATCH", own, token, R"({"fields": {"a": {"stringValue": "kept"}}})");

    Services().Stop();
    const QString folder = Services().options.dataDir;
    const services::LocalServices next({.dataDir = folder});
    EXPECT_EQ(next.Port(), Services().Port());
    EXPECT_THROW(services::LocalServices({.dataDir = folder, .port = next.Port()}), Error);
    EXPECT_NE(services::LocalServices({.dataDir = folder}).Port(), next.Port());
    EXPECT_TRUE(Send("GET", own, token).body.contains("kept"));
    EXPECT_NO_THROW(Await(CloudAuth::Ins().IdToken(true)));
}

// The owner of a connection's other end is asked of sock_diag, or only where that cannot be
// asked, read from the socket tables; where neither can be, nothing would be answered.
TEST_F(LocalServicesTest, StartOnlyWhereTheyCanTellWhoseAConnectionIs) {
    const auto restoring = qScopeGuard([] { AssumePeerOwnerAsks(std::nullopt); });
    for (const PeerOwnerAsks asks :
         {PeerOwnerAsks{true, true}, PeerOwnerAsks{true, false}, PeerOwnerAsks{false, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "sock_diag " << asks.sockDiag << ", tables " << asks.socketTables);
        AssumePeerOwnerAsks(asks);
        const QTemporaryDir folder;
        const services::LocalServices services({.dataDir = folder.path()});
        RawClient own(services.Port());
        own.Write("GET /probe HTTP/1.1\r\nConnection: close\r\n\r\n");
        EXPECT_TRUE(own.ReadToEnd(10s).endsWith("\r\n\r\nok")) << "The user was not answered";
    }
    AssumePeerOwnerAsks(PeerOwnerAsks{false, false});
    const QTemporaryDir folder;
    try {
        const services::LocalServices services({.dataDir = folder.path()});
        ADD_FAILURE() << "They started on port " << services.Port();
    } catch (const Error& error) {
        EXPECT_THAT(error.what(),
                    testing::AllOf(testing::HasSubstr("The local services cannot start"),
                                   testing::HasSubstr("sock_diag"),
                                   testing::HasSubstr("/proc/net/tcp")));
    }
}

TEST_F(LocalServicesTest, ARouteCanBeReplacedHeldAndCutShort) {
    services::Router& router = Services().router;
    router.Override("/probe", {.status = 429, .body = "slow down", .times = 1});
    EXPECT_EQ(Send("GET", "/probe").Text(), "slow down");
    EXPECT_EQ(Send("GET", "/probe").Text(), "ok");

    router.Override("/probe", {.dropAfterBytes = 1});
    const HttpResponse cut = Send("GET", "/probe");
    EXPECT_EQ(cut.result, HttpResponse::Result::ConnectionError);
    EXPECT_EQ(cut.Text(), "o");

    router.ClearRequests();
    router.Override("/probe", {.delay = 1h});
    const auto held = Fetch(HttpRequest::Get(Services().Url("/probe")));
    ASSERT_TRUE(Eventually([&] { return !router.Requests("/probe").empty(); }));
    EXPECT_TRUE(held.IsRunning());
    router.ClearOverrides();
    EXPECT_EQ(Await(held).Text(), "ok");
}

TEST_F(LocalServicesTest, StoppingWaitsForNoClient) {
    const QString path = "/realtime/sessionID/" + SignInAnonymously() + ".json?auth=";
    const QByteArray subscribe = "GET " + (path + Await(CloudAuth::Ins().IdToken(false))).toUtf8() +
                                 " HTTP/1.1\r\nAccept: text/event-stream\r\n\r\n";
    Services().router.Override("/probe", {.delay = 1h});
    Services().router.ClearRequests();

    QByteArrayList openings(Services().options.maxStreamsPerUser, subscribe);
    openings << ""
             << "POST /half HTTP/1.1\r\nContent-Length: 9\r\n\r\nx"
             << "GET /probe HTTP/1.1\r\n\r\n";
    std::vector<QTcpSocket> clients(openings.size());
    for (qsizetype index = 0; index < openings.size(); ++index) {
        clients[index].connectToHost("127.0.0.1", Services().Port());
        clients[index].write(openings[index]);
    }
    ASSERT_TRUE(Eventually([&] {
        return Services().router.Requests().size() == static_cast<size_t>(openings.size() - 2);
    }));

    QElapsedTimer stopping;
    stopping.start();
    Services().Stop();
    // Waiting for any of them would take 15 s at the least; a loaded machine takes a few.
    EXPECT_LT(stopping.elapsed(), 10'000);
}

/// The threads of the listener, which it names "services-...", and the processor time that they
/// have used.
struct ListenerThreads {
    QStringList names;
    std::chrono::milliseconds time{0};
};

ListenerThreads FindListenerThreads() {
    ListenerThreads found;
    qint64 ticks = 0;
    const QDir tasks("/proc/self/task");
    for (const QString& thread : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(thread + "/comm"));
        QFile stat(tasks.filePath(thread + "/stat"));
        if (!name.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        const QString named = QString::fromUtf8(name.readAll().trimmed());
        if (!named.startsWith("services-"))
            continue;
        found.names.append(named);
        // After the name in brackets: the state, and the user and system times at 12 and 13.
        const QByteArray fields = stat.readAll();
        const QList<QByteArray> times = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
        ticks += times.value(11).toLongLong() + times.value(12).toLongLong();
    }
    found.time = std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
    return found;
}

// With no client at all the listener sleeps: one that polled without waiting kept a core busy.
TEST_F(LocalServicesTest, RestsWhileNoClientComes) {
    Await(Fetch(HttpRequest::Get(Services().Url("/probe"))));
    const ListenerThreads before = FindListenerThreads();
    // What is measured is the time of the thread that waits for clients: without it, nothing is.
    ASSERT_TRUE(before.names.contains("services-listen")) << before.names.join(", ").toStdString();
    // Real time on purpose: what is measured is how the threads wait.
    std::this_thread::sleep_for(1s);
    const ListenerThreads after = FindListenerThreads();
    ASSERT_TRUE(after.names.contains("services-listen")) << after.names.join(", ").toStdString();
    EXPECT_LT(after.time - before.time, 200ms);
}

// Event streams have a share of the connections of their own, and each user a few of them: one
// past either is refused at once, and a place comes back when its stream ends.
TEST_F(LocalServicesTest, EventStreamsAreHeldToAShareAndAFewForEachUser) {
    const QTemporaryDir folder;
    services::LocalServices services(
        {.dataDir = folder.path(), .maxStreams = 3, .maxStreamsPerUser = 2});
    Users users;
    for (int index = 0; index < 4; ++index) {
        const auto user = SignUpAnonymously(services.Port());
        ASSERT_TRUE(user);
        users.push_back(*user);
    }
    std::vector<std::unique_ptr<RawClient>> streams;
    const auto open = [&](const std::pair<QByteArray, QByteArray>& user) {
        streams.push_back(std::make_unique<RawClient>(services.Port()));
        streams.back()->Write(EventStreams({user}).front());
        return streams.back()->ReadUntil("event: put", 10s);
    };
    const struct {
        size_t user;
        QByteArray status;
    } cases[] = {{0, "200"}, {0, "200"}, {0, "429"}, {1, "200"}, {2, "503"}};
    for (const auto& stream : cases) {
        const QByteArray answer = open(users[stream.user]);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 " + stream.status)) << answer.toStdString();
        // A refusal ends the connection.
        if (stream.status != "200")
            EXPECT_TRUE(streams.back()->Read(10s));
    }

    // The tokens expire, and the streams end.
    services.clock.Advance(61min);
    services.realtime.Set("sessionID/" + users[3].second, "news");
    for (const size_t held : {0, 1, 3})
        EXPECT_TRUE(streams[held]->ReadToEnd(10s).contains("auth_revoked"));
    const auto renewed = SignUpAnonymously(services.Port());
    ASSERT_TRUE(renewed);
    EXPECT_TRUE(open(*renewed).startsWith("HTTP/1.1 200"));
}

// Requests that have not come whole hold no more bytes than the budget: one that would pass it
// waits for room, and is refused with 503 when its time is up first.
TEST_F(LocalServicesTest, BodiesNotYetWholeAreHeldWithinABudget) {
    const QTemporaryDir folder;
    const services::LocalServices services(
        {.dataDir = folder.path(), .requestTimeout = 2s, .maxHeldRequestBytes = 128 * 1024});
    // Room for one, and not two. No route takes it: what counts is that it is served.
    const QByteArray body =
        "POST /probe HTTP/1.1\r\nContent-Length: 150000\r\n\r\n" + QByteArray(150'000 - 1, 'x');
    const auto send = [&] {
        std::array<std::unique_ptr<RawClient>, 2> clients;
        for (auto& client : clients) {
            client = std::make_unique<RawClient>(services.Port());
            client->Write(body);
        }
        return clients;
    };

    const auto whole = send();
    for (const auto& client : whole)
        client->Write("x");
    for (const auto& client : whole)
        EXPECT_TRUE(client->ReadToEnd(10s).startsWith("HTTP/1.1 404"));

    // The one that waits for room is refused when its time is up, if the one that holds the room
    // is still held then. When the listener takes the second more than its wake's slack after the
    // first, on a busy machine, the held one is closed at its own time first, its room goes to the
    // one that waited, and that one is closed unanswered in turn, which is sound: that round is
    // tried again. A budget that held both would never refuse one.
    QByteArrayList answers;
    for (int round = 0; round < 5 && answers != QByteArrayList({"", "HTTP/1.1 503"}); ++round) {
        const auto halfSent = send();
        answers.clear();
        for (const auto& client : halfSent)
            answers.append(client->ReadToEnd(10s).left(12));
        std::ranges::sort(answers);
    }
    EXPECT_EQ(answers, QByteArrayList({"", "HTTP/1.1 503"}));
}

// A request holds room of the budget only until it has come whole and is handed to its handler,
// however long that one takes, and the body of a method that takes none holds none at all.
TEST_F(LocalServicesTest, ARequestGivesItsRoomBackOnceItIsHandedToItsHandler) {
    const QTemporaryDir folder;
    services::LocalServices services(
        {.dataDir = folder.path(), .requestTimeout = 2s, .maxHeldRequestBytes = 128 * 1024});
    const auto request = [&](const QByteArray& method, const QByteArray& path,
                             const QByteArray& body, bool chunked = false) {
        auto client = std::make_unique<RawClient>(services.Port());
        client->Write(
            method + ' ' + path + " HTTP/1.1\r\n" +
            (chunked ? "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(body.size(), 16) +
                           "\r\n" + body + "\r\n0\r\n\r\n"
                     : "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body));
        return client;
    };
    const auto status = [](RawClient& client) { return client.ReadToEnd(10s).left(12); };

    // Far over the budget, and read to their end.
    const QByteArray large(1024 * 1024, 'x');
    const struct {
        QByteArray method;
        bool chunked;
        QByteArray status;
    } bodiesNotTaken[] = {{"GET", false, "HTTP/1.1 200"},
                          {"GET", true, "HTTP/1.1 200"},
                          {"HEAD", false, "HTTP/1.1 404"},
                          {"OPTIONS", false, "HTTP/1.1 404"}};
    for (const auto& [method, chunked, answer] : bodiesNotTaken) {
        SCOPED_TRACE(method.toStdString() + (chunked ? " in chunks" : ""));
        EXPECT_EQ(status(*request(method, "/probe", large, chunked)), answer);
    }

    // Room for one of these, and not two: each of them is held by its handler while the next one
    // comes.
    const QByteArray body(150'000, 'x');
    services.router.Override("/held", {.delay = 1h});
    std::vector<std::unique_ptr<RawClient>> held;
    for (const QByteArray method : {"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"}) {
        SCOPED_TRACE(method.toStdString());
        held.push_back(request(method, "/held", body));
        ASSERT_TRUE(Eventually([&] { return services.router.Stalled() == std::ssize(held); }));
        EXPECT_EQ(status(*request("POST", "/probe", body)), "HTTP/1.1 404");
    }
    services.router.ClearOverrides();
    for (const auto& client : held)
        EXPECT_EQ(status(*client), "HTTP/1.1 404");
}

// A length that cannot be trusted is refused at once, before any of the body is waited for.
TEST_F(LocalServicesTest, ARequestWhoseLengthIsTwiceOrTooLargeIsRefusedBeforeItsBody) {
    const QByteArray tooLarge = QByteArray::number(Services().options.maxBodyBytes + 1);
    const struct {
        int status;
        QByteArray head;
    } cases[] = {
        {400, "POST /probe HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 70\r\n\r\nhello"},
        {400, "POST /probe HTTP/1.1\r\ncontent-length: 5\r\nContent-Length: 5\r\n\r\nhello"},
        {400, "POST /probe HTTP/1.1\r\nContent-Length: -1\r\n\r\n"},
        {400, "POST /probe HTTP/1.1\r\nContent-Length: 5x\r\n\r\nhello"},
        {413, "POST /probe HTTP/1.1\r\nContent-Length: 1000000000000000000\r\n\r\n"},
        {413, "POST /probe HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n"},
        {413, "PATCH /probe HTTP/1.1\r\nContent-Length: " + tooLarge + "\r\n\r\n"},
        {413, "GET /probe HTTP/1.1\r\nContent-Length: " + tooLarge + "\r\n\r\n"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.head.toStdString());
        RawClient client(Services().Port());
        ASSERT_TRUE(client.Connected());
        client.Write(bad.head);
        // Far less than the socket's own time-out of 30 s, after which it would end anyway.
        const QByteArray answer = client.ReadToEnd(std::chrono::seconds(10));
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 " + QByteArray::number(bad.status)))
            << answer.left(200).toStdString();
        EXPECT_TRUE(answer.contains(R"("code":)" + QByteArray::number(bad.status)));
    }
    EXPECT_EQ(Send("GET", "/probe").status, 200);
}

// A client that sends its head or its body a byte at a time is cut off when its request is due;
// and however many connect, the services hold only so many connections, and so many file handles.
TEST_F(LocalServicesTest, RequestsThatNeverEndAreCutOffAndConnectionsAreCapped) {
    constexpr int kMost = 16;
    constexpr int kClients = 3 * kMost;
    const QTemporaryDir folder;
    const services::LocalServices services({.dataDir = folder.path(),
                                            .requestTimeout = std::chrono::seconds(1),
                                            .maxConnections = kMost});
    const int handlesBefore = OpenFileHandles();

    std::vector<std::unique_ptr<RawClient>> clients;
    for (int index = 0; index < kClients; ++index) {
        clients.push_back(std::make_unique<RawClient>(services.Port()));
        ASSERT_TRUE(clients.back()->Connected());
        clients.back()->Write(index % 2 == 0
                                  ? "GET /probe HTTP/1.1\r\nX-Slow: "
                                  : "POST /probe HTTP/1.1\r\nContent-Length: 100000\r\n\r\n");
    }
    int mostHandles = 0;
    int open = kClients;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (open > 0 && std::chrono::steady_clock::now() < end) {
        open = 0;
        for (const auto& client : clients) {
            if (!client->Read(std::chrono::milliseconds(0))) {
                client->Write("x");
                ++open;
            }
        }
        mostHandles = std::max(mostHandles, OpenFileHandles() - handlesBefore);
        // Until the services close one, or for the pause of a slow client.
        std::vector<pollfd> waiting;
        for (const auto& client : clients)
            waiting.push_back({.fd = client->Handle(), .events = POLLIN});
        ::poll(waiting.data(), waiting.size(), 100);
    }
    EXPECT_EQ(open, 0) << "Connections that were never cut off";
    // The clients' own, and the services' for at most the connections that they serve.
    EXPECT_LE(mostHandles, kClients + kMost + 4);

    RawClient late(services.Port());
    late.Write("GET /probe HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(late.ReadToEnd(std::chrono::seconds(10)).startsWith("HTTP/1.1 200"));
}

class SlowClientsTest : public services::BackendTest {
protected:
    SlowClientsTest() {
        // The clients' connections and the services' own.
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        enoughFiles = files.rlim_cur >= 2'000;

        services.reset();
        services.emplace(services::Options{.dataDir = folder.path(), .streamPause = {}});
        SignIn("ann");
        // Far longer than an answer may take, so that a client that waits in vain ends.
        readTimeout = std::chrono::seconds(10);
    }

    /// How long `request` took to be answered with `status`, or nothing when it was not.
    template <class Request>
    static std::optional<std::chrono::milliseconds> Timed(int status, Request request) {
        const auto start = std::chrono::steady_clock::now();
        const services::Answer answer = request();
        if (answer.status != status)
            return std::nullopt;
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
    }

    bool enoughFiles = false;
};

// However many connections send their request slowly, or never, or hold streams or bodies, a
// fresh request is answered soon, and so is a chat; and bodies that never end are held within a
// bound.
TEST_F(SlowClientsTest, DoNotKeepAFreshRequestWaiting) {
    if (!enoughFiles)
        GTEST_SKIP() << "The limit of open files is too low for 600 connections";
    constexpr auto kAnsweredWithin = std::chrono::seconds(3);
    for (const SlowAttack& attack : kSlowAttacks) {
        SCOPED_TRACE(attack.name);
        const auto openings = attack.Openings(services->Port());
        ASSERT_TRUE(openings) << "No user could sign up";
        const MemoryGrowth memory(QCoreApplication::applicationPid());
        SlowClients clients(services->Port(), attack.count, *openings, attack.trickle,
                            attack.sendsOnAfterTheEnd);
        ASSERT_TRUE(clients.WaitUntilOpen(30s));
        std::vector<std::optional<std::chrono::milliseconds>> times;
        for (int fresh = 0; fresh < 3; ++fresh)
            times.push_back(Timed(200, [&] { return Get("/probe"); }));
        times.push_back(Timed(200, [&] { return Act("chatWithAI", {{"chat", "Hi"}}); }));
        if (attack.freshBodyBytes > 0) {
            WaitUntilSent(clients, attack.count * openings->front().size(), 10s);
            times.push_back(TimeAFreshPost(services->Port(), attack.freshBodyBytes));
        }
        for (const auto& time : times)
            EXPECT_TRUE(time && *time < kAnsweredWithin) << "Not answered within 3 s";
        if (std::ranges::all_of(times, [](const auto& time) { return time.has_value(); }))
            std::printf("While %s: the slowest answer took %lld ms\n", attack.name,
                        static_cast<long long>(std::ranges::max(times)->count()));
        if (attack.mostGrowthBytes > 0) {
            WaitUntilSent(clients, attack.count * openings->front().size(), 10s);
            EXPECT_LT(memory.MostBytes(), attack.mostGrowthBytes);
            std::printf("While %s: the process grew by %lld MiB at the most\n", attack.name,
                        static_cast<long long>(memory.MostBytes() >> 20));
        }
    }
}

} // namespace
} // namespace zemko::test
