#include "platform/engine/net/network.h"
#include "platform/engine/net/own_server_reply.h"
#include "platform/engine/net/web_request.h"
#include "tests/support/another_user.h"
#include "tests/support/engine_test.h"
#include "tests/support/held_back.h"
#include "tests/support/test_server.h"

#include <QScopeGuard>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <semaphore>
#include <thread>

namespace zemko {
namespace {

using Result = HttpResponse::Result;

/// A loopback listener that the test runs itself, and so the user's own.
class Listener {
public:
    Listener() : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(socket, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(socket, 8);
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    Q_DISABLE_COPY_MOVE(Listener)
    ~Listener() { ::close(socket); }

    QString Url() const { return QString("http://127.0.0.1:%1/").arg(port); }

    int socket;
    int port;
};

/// A server of one connection that reads the request's head, sends `first`, and sends `rest` and
/// closes once the test says so. It notes when its client has closed the connection.
class OneAnswer {
public:
    OneAnswer(QByteArray first, QByteArray rest)
        : thread([this, first = std::move(first), rest = std::move(rest)] {
              const int connection = ::accept(listener.socket, nullptr, nullptr);
              QByteArray request;
              char buffer[4096];
              while (!request.contains("\r\n\r\n")) {
                  const ssize_t size = ::read(connection, buffer, sizeof buffer);
                  if (size <= 0)
                      break;
                  request.append(buffer, size);
              }
              ::write(connection, first.data(), first.size());
              {
                  const test::HeldBack held;
                  goOn.acquire();
              }
              if (!ending) {
                  ::write(connection, rest.data(), rest.size());
              } else {
                  // Until the client has gone.
                  while (::read(connection, buffer, sizeof buffer) > 0) {
                  }
                  clientGone = true;
              }
              ::close(connection);
          }) {}
    Q_DISABLE_COPY_MOVE(OneAnswer)
    ~OneAnswer() {
        goOn.release();
        thread.join();
    }

    /// Sends the rest and closes.
    void GoOn() { goOn.release(); }
    /// Sends no more, and waits for the client to close the connection.
    void WaitForTheClientToGo() {
        ending = true;
        goOn.release();
    }

    Listener listener;
    std::atomic<bool> clientGone = false;

private:
    std::atomic<bool> ending = false;
    std::counting_semaphore<> goOn{0};
    std::jthread thread;
};

class NetworkTest : public test::EngineTest {};

struct Framing {
    const char* name;
    QByteArray head;
    QByteArray first;
    QByteArray rest;
    bool whole;
};

const QByteArray kChunked = "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n"
                            "Transfer-Encoding: chunked\r\n\r\n";

// Each way that an answer's body ends, or is cut short; its first piece is handed on before the
// rest has come.
TEST_F(NetworkTest, HandsOnEachPieceAsItComesAndTellsAWholeBodyFromACutOne) {
    for (const Framing& framing :
         {Framing{"a stream of chunks", kChunked, "6\r\ndata: \r\n", "5\r\nhello\r\n0\r\n\r\n",
                  true},
          Framing{"a body that the close ends", "HTTP/1.1 200 OK\r\n\r\n", "data: ", "hello", true},
          Framing{"a body of a given length", "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n",
                  "data: ", "hello", true},
          Framing{"chunks cut before the last", kChunked, "6\r\ndata: \r\n", "5\r\nhello\r\n",
                  false},
          Framing{"a body cut before its length", "HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n",
                  "data: ", "hello", false}}) {
        SCOPED_TRACE(framing.name);
        OneAnswer server(framing.head + framing.first, framing.rest);
        WebRequest request({.url = server.listener.Url(), .staysOpen = true});
        const Task<HttpResponse> answer = request.Send();

        ASSERT_TRUE(Eventually([&] { return request.Response().body == "data: "; }));
        EXPECT_FALSE(request.IsDone());
        server.GoOn();

        const HttpResponse response = Await(answer);
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "data: hello");
        EXPECT_EQ(response.result, framing.whole ? Result::Success : Result::ConnectionError);
    }
}

TEST_F(NetworkTest, ARequestDeletedMidStreamClosesItsConnection) {
    OneAnswer server(kChunked + "6\r\ndata: \r\n", {});
    auto request =
        std::make_unique<WebRequest>(HttpRequest{.url = server.listener.Url(), .staysOpen = true});
    const Task<HttpResponse> answer = request->Send();
    ASSERT_TRUE(Eventually([&] { return request->Response().body == "data: "; }));

    request.reset();
    server.WaitForTheClientToGo();

    EXPECT_TRUE(Eventually([&] { return server.clientGone.load(); }));
}

// A page of many pictures asks for a few at a time, as Qt's own handling did, and a request
// that is given up before its turn has come sends nothing.
TEST_F(NetworkTest, OpensAFewConnectionsToAnAddressAtOnceAndTheRestInTheirTurn) {
    std::mutex mutex;
    std::condition_variable released;
    bool goOn = false;
    int open = 0;
    int most = 0;
    int arrived = 0;
    const auto release = [&] {
        {
            const std::scoped_lock lock(mutex);
            goOn = true;
        }
        released.notify_all();
    };
    test::TestServer server;
    // Whatever the test finds, the server's threads go on before it is stopped.
    const auto releasedAtLast = qScopeGuard(release);
    server.http.Get("/held", [&](const auto&, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++arrived;
        most = std::max(most, ++open);
        released.wait(lock, [&] { return goOn; });
        --open;
        response.body = "picture";
    });

    constexpr int kAsked = 10;
    std::vector<std::unique_ptr<WebRequest>> requests;
    std::vector<Task<HttpResponse>> answers;
    for (int index = 0; index < kAsked; ++index) {
        requests.push_back(std::make_unique<WebRequest>(HttpRequest::Get(server.Url("/held"))));
        answers.push_back(requests.back()->Send());
    }
    ASSERT_TRUE(Eventually([&] {
        const std::scoped_lock lock(mutex);
        return arrived >= Network::kConnectionsAnAddress;
    }));
    // Two that wait for their turn are given up.
    requests[7].reset();
    requests[8].reset();
    release();

    for (int index = 0; index < kAsked; ++index) {
        if (!requests[index])
            continue;
        SCOPED_TRACE(index);
        const HttpResponse response = Await(answers[index]);
        EXPECT_EQ(response.result, Result::Success);
        EXPECT_EQ(response.body, "picture");
    }
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(most, Network::kConnectionsAnAddress);
    EXPECT_EQ(arrived, kAsked - 2);
}

// An https address is Qt's, redirected to or not: its certificate tells who the server is.
TEST_F(NetworkTest, ARedirectToHttpsGoesOnThroughQt) {
    int closedPort = 0;
    {
        const Listener gone;
        closedPort = gone.port;
    }
    test::TestServer server;
    server.http.Get("/moved", [&](const auto&, httplib::Response& response) {
        response.set_redirect(QString("https://127.0.0.1:%1/").arg(closedPort).toStdString());
    });

    const HttpResponse response = Await(Fetch(HttpRequest::Get(server.Url("/moved"))));

    EXPECT_EQ(response.result, Result::ConnectionError);
    EXPECT_EQ(response.error, "Connection refused");
}

// A server that leaves the connection in its backlog cannot be told from another user's.
TEST_F(NetworkTest, SendsNothingToAServerThatNeverTakesTheConnection) {
    const Listener listener;
    QElapsedTimer since;
    since.start();

    const Task<HttpResponse> answer = Fetch(HttpRequest::PostForm(listener.Url(), {{"a", "b"}}));
    // Were it sent, the request would wait for an answer that never comes.
    ASSERT_TRUE(Eventually([&] {
        return !answer.IsRunning() || since.elapsed() > OwnServerReply::kOwnerWaitMs + 10'000;
    }));

    const int connection = ::accept(listener.socket, nullptr, nullptr);
    char byte;
    EXPECT_LE(::recv(connection, &byte, 1, MSG_DONTWAIT), 0)
        << "A server whose owner could not be told was sent the request";
    ::close(connection);
    ASSERT_TRUE(Eventually([&] { return !answer.IsRunning(); }));
    EXPECT_EQ(answer.Result().result, Result::ConnectionError);
    EXPECT_EQ(answer.Result().error, UntoldServerError(QString("127.0.0.1:%1").arg(listener.port)));
}

// Every kind of request that WebRequest sends, to a server of another user of the machine, while
// the user's own server answers.
TEST_F(NetworkTest, SendsAnotherUsersServerNothingAndTellsItOnce) {
    if (!test::CanRunAsAnotherUser())
        GTEST_SKIP() << "Only root can run a server as another user, and the tests do not run as "
                        "root here";
    test::AnotherUsersServer other;
    ASSERT_GT(other.Port(), 0);
    test::TestServer own;
    own.http.Get("/", [](const auto&, httplib::Response& response) { response.body = "own"; });
    QStringList told;
    const QObject listening;
    Network::OnAnotherUsersServer().Add(&listening,
                                        [&](const QString& address) { told.append(address); });

    const QString address = QString("127.0.0.1:%1").arg(other.Port());
    const QString url = "http://" + address + "/v1/token";
    HttpRequest withToken = HttpRequest::PostJson(url, QJsonObject{{"refresh_token", "secret"}});
    withToken.SetHeader("Authorization", "Bearer secret");
    const std::vector<HttpRequest> requests{HttpRequest::Get(url),
                                            withToken,
                                            HttpRequest::PostForm(url, {{"password", "secret"}}),
                                            {.url = url, .staysOpen = true}};
    std::vector<Task<HttpResponse>> answers;
    for (const HttpRequest& request : requests)
        answers.push_back(Fetch(request));
    const auto allDone = [&] {
        return std::ranges::none_of(answers, &Task<HttpResponse>::IsRunning);
    };
    // Were a request sent, it would wait for an answer that never comes.
    ASSERT_TRUE(Eventually([&] { return allDone() || other.WasSentAnything(); }));
    EXPECT_FALSE(other.WasSentAnything()) << "Another user's server was sent the user's requests";
    EXPECT_EQ(Await(Fetch(HttpRequest::Get(own.Url("/")))).body, "own");
    const auto received = other.End();
    EXPECT_EQ(received.bytes, 0);
    EXPECT_EQ(received.connections, static_cast<long long>(requests.size()));
    ASSERT_TRUE(Eventually(allDone));
    for (const Task<HttpResponse>& answer : answers) {
        EXPECT_EQ(answer.Result().result, Result::ConnectionError);
        EXPECT_EQ(answer.Result().error, AnotherUsersServerError(address));
    }
    EXPECT_EQ(told, QStringList{address});
}

} // namespace
} // namespace zemko
