#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zemko::test {

/// A connection that sends what no client library would, on the thread of the test. Every wait
/// ends by a deadline, however busy the machine.
class RawClient {
public:
    explicit RawClient(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    Q_DISABLE_COPY_MOVE(RawClient)
    ~RawClient() { ::close(socket); }

    bool Connected() const { return connected; }
    int Handle() const { return closed ? -1 : socket; }
    void Write(const QByteArray& bytes) {
        ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    /// What it could send without waiting.
    qsizetype WriteSome(const char* bytes, qsizetype size) {
        return ::send(socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    /// What has come before the server closed the connection, or before `limit` passed.
    QByteArray ReadToEnd(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!closed && std::chrono::steady_clock::now() < end)
            Read(std::chrono::milliseconds(50));
        return received;
    }

    /// What has come once it holds `text`, or the server has closed the connection, or `limit`
    /// has passed.
    QByteArray ReadUntil(const QByteArray& text, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!closed && !received.contains(text) && std::chrono::steady_clock::now() < end)
            Read(std::chrono::milliseconds(50));
        return received;
    }

    /// True once the server has closed it. Waits for `limit` at most.
    bool Read(std::chrono::milliseconds limit) {
        pollfd waiting{.fd = socket, .events = POLLIN};
        if (!closed && ::poll(&waiting, 1, static_cast<int>(limit.count())) > 0) {
            char bytes[4096];
            const ssize_t size = ::recv(socket, bytes, sizeof bytes, 0);
            if (size > 0)
                received.append(bytes, size);
            else
                closed = true;
        }
        return closed;
    }

private:
    const int socket;
    bool connected = false;
    bool closed = false;
    QByteArray received;
};

/// A client that opens connections and keeps them as long as the services let it, each one again
/// as soon as it is closed, on a thread of its own until it is destroyed. Each connection sends
/// its opening, as fast as the services take it, and then `trickle` at every pause; with
/// `sendsOnAfterTheEnd`, also once the services have answered and ended their side, until they
/// close the connection.
class SlowClients {
public:
    /// The connections take the openings in turn.
    SlowClients(int port, int count, std::vector<QByteArray> openings, QByteArray trickle,
                bool sendsOnAfterTheEnd = false)
        : port(port),
          openings(std::move(openings)),
          trickle(std::move(trickle)),
          sendsOnAfterTheEnd(sendsOnAfterTheEnd),
          connections(count),
          attacking([this] { Attack(); }) {}
    Q_DISABLE_COPY_MOVE(SlowClients)
    ~SlowClients() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        attacking.join();
    }

    /// True once every connection has been opened; waits for `limit` at most.
    bool WaitUntilOpen(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        return opened.wait_for(lock, limit, [&] { return allOpen; });
    }

    /// The bytes sent so far.
    qint64 Sent() const { return sent; }

private:
    struct Connection {
        std::unique_ptr<RawClient> client;
        const QByteArray* opening = nullptr;
        qsizetype sent = 0;

        bool Opened() const { return sent == opening->size(); }
    };

    void Open(size_t index) {
        Connection& connection = connections[index];
        connection.client = std::make_unique<RawClient>(port);
        connection.opening = &openings[index % openings.size()];
        connection.sent = 0;
        Push(connection);
    }

    /// Sends what it can of the opening without waiting.
    void Push(Connection& connection) {
        while (!connection.Opened()) {
            const qsizetype written =
                connection.client->WriteSome(connection.opening->constData() + connection.sent,
                                             connection.opening->size() - connection.sent);
            if (written <= 0)
                return;
            connection.sent += written;
            sent += written;
        }
    }

    void Attack() {
        constexpr auto kPause = std::chrono::milliseconds(250);
        for (size_t index = 0; index < connections.size(); ++index)
            Open(index);
        {
            const std::scoped_lock lock(mutex);
            allOpen = true;
        }
        opened.notify_all();
        auto nextTrickle = std::chrono::steady_clock::now() + kPause;
        for (;;) {
            {
                const std::scoped_lock lock(mutex);
                if (stopping)
                    return;
            }
            std::vector<pollfd> waiting;
            for (const Connection& connection : connections) {
                waiting.push_back(
                    {.fd = connection.client->Handle(),
                     .events = static_cast<short>(POLLIN | (connection.Opened() ? 0 : POLLOUT))});
            }
            ::poll(waiting.data(), waiting.size(), 50);
            for (size_t index = 0; index < connections.size(); ++index) {
                Connection& connection = connections[index];
                if ((waiting[index].revents & POLLOUT) != 0)
                    Push(connection);
                if ((waiting[index].revents & ~POLLOUT) != 0 &&
                    connection.client->Read(std::chrono::milliseconds(0)) && !sendsOnAfterTheEnd)
                    Open(index);
            }
            if (!trickle.isEmpty() && std::chrono::steady_clock::now() >= nextTrickle) {
                for (size_t index = 0; index < connections.size(); ++index) {
                    // A write fails once the services have closed the connection.
                    if (connections[index].Opened() &&
                        connections[index].client->WriteSome(trickle.constData(), trickle.size()) <
                            0 &&
                        errno != EAGAIN)
                        Open(index);
                }
                nextTrickle += kPause;
            }
        }
    }

    const int port;
    const std::vector<QByteArray> openings;
    const QByteArray trickle;
    const bool sendsOnAfterTheEnd;
    std::vector<Connection> connections;
    std::atomic<qint64> sent = 0;
    std::mutex mutex;
    std::condition_variable opened;
    bool allOpen = false;
    bool stopping = false;
    std::thread attacking;
};

/// A new anonymous user of the services on `port`: its ID token and its id, or nothing when the
/// services did not answer.
inline std::optional<std::pair<QByteArray, QByteArray>> SignUpAnonymously(int port) {
    RawClient client(port);
    client.Write("POST /identitytoolkit.googleapis.com/v1/accounts:signUp?key=any HTTP/1.1\r\n"
                 "Content-Type: application/json\r\nContent-Length: 2\r\n\r\n{}");
    const QByteArray answer = client.ReadToEnd(std::chrono::seconds(10));
    const QJsonObject user =
        QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).object();
    if (!user.contains("idToken"))
        return std::nullopt;
    return std::pair(user["idToken"].toString().toUtf8(), user["localId"].toString().toUtf8());
}

/// How long a fresh request to the services at `port` took to be answered, or nothing when it was
/// not within 10 s.
inline std::optional<std::chrono::milliseconds> TimeAFreshRequest(int port) {
    const auto start = std::chrono::steady_clock::now();
    RawClient client(port);
    client.Write("GET /probe HTTP/1.1\r\n\r\n");
    const QByteArray answer = client.ReadToEnd(std::chrono::seconds(10));
    if (!answer.startsWith("HTTP/1.1 200") || !answer.endsWith("\r\n\r\nok"))
        return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

/// How long a fresh POST with a body of `bytes` to the services at `port` took to be answered, or
/// nothing when it was not within 10 s.
inline std::optional<std::chrono::milliseconds> TimeAFreshPost(int port, qsizetype bytes) {
    const auto start = std::chrono::steady_clock::now();
    RawClient client(port);
    client.Write("POST /tracking/upload HTTP/1.1\r\nContent-Length: " + QByteArray::number(bytes) +
                 "\r\n\r\n" + QByteArray(bytes, 'x'));
    const QByteArray answer = client.ReadToEnd(std::chrono::seconds(10));
    if (!answer.startsWith("HTTP/1.1 200"))
        return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

/// Waits until the clients have sent all their openings, or for `limit` at most.
inline void WaitUntilSent(const SlowClients& clients, qint64 bytes,
                          std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (clients.Sent() < bytes && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

/// The resident memory of process `pid`, in bytes; 0 once it has gone.
inline qint64 ResidentBytes(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

/// The most resident memory that process `pid` had while it lived, above what it had at first.
class MemoryGrowth {
public:
    explicit MemoryGrowth(qint64 pid)
        : pid(pid), first(ResidentBytes(pid)), watching([this] { Watch(); }) {}
    Q_DISABLE_COPY_MOVE(MemoryGrowth)
    ~MemoryGrowth() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        stopped.notify_all();
        watching.join();
    }

    qint64 MostBytes() const { return most - first; }

private:
    void Watch() {
        std::unique_lock lock(mutex);
        do
            most = std::max(most.load(), ResidentBytes(pid));
        while (!stopped.wait_for(lock, std::chrono::milliseconds(20), [&] { return stopping; }));
    }

    const qint64 pid;
    const qint64 first;
    std::atomic<qint64> most = 0;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::thread watching;
};

/// New users of the services: their ID tokens and their ids.
using Users = std::vector<std::pair<QByteArray, QByteArray>>;

/// The clients that the local services must outlast: however many run, a fresh request is
/// answered at once, and the services' memory stays within a bound.
struct SlowAttack {
    const char* name;
    int count;
    /// What the connections send first, in turn, given `tokens` new users.
    std::function<std::vector<QByteArray>(const Users& users)> openings;
    QByteArray trickle;
    bool sendsOnAfterTheEnd = false;
    int tokens = 0;
    /// How much the process of the services may grow by while it runs; 0 when that is not watched.
    qint64 mostGrowthBytes = 0;
    /// Once the openings are sent, a fresh POST with a body of so many bytes is answered in time
    /// too; 0 when none is sent.
    qsizetype freshBodyBytes = 0;

    /// Signs the users up first, on the services at `port`. Nothing when they would not.
    std::optional<std::vector<QByteArray>> Openings(int port) const {
        Users users;
        for (int index = 0; index < tokens; ++index) {
            const auto user = SignUpAnonymously(port);
            if (!user)
                return std::nullopt;
            users.push_back(*user);
        }
        return openings(users);
    }
};

inline std::function<std::vector<QByteArray>(const Users&)> Just(QByteArray opening) {
    return [opening](const Users&) { return std::vector{opening}; };
}

/// The largest body that the services take.
constexpr qsizetype kLargestBodyBytes = 16 * 1024 * 1024;

/// Each connection asks for the event stream of one of the users, in turn.
inline std::vector<QByteArray> EventStreams(const Users& users) {
    std::vector<QByteArray> openings;
    for (const auto& [token, userId] : users)
        openings.push_back("GET /realtime/sessionID/" + userId + ".json?auth=" + token +
                           " HTTP/1.1\r\nAccept: text/event-stream\r\n\r\n");
    return openings;
}

/// The same, each with a body of the largest size, sent whole.
inline std::vector<QByteArray> EventStreamsWithBodies(const Users& users) {
    std::vector<QByteArray> openings;
    for (const auto& [token, userId] : users)
        openings.push_back("GET /realtime/sessionID/" + userId + ".json?auth=" + token +
                           " HTTP/1.1\r\nAccept: text/event-stream\r\nContent-Length: " +
                           QByteArray::number(kLargestBodyBytes) + "\r\n\r\n" +
                           QByteArray(kLargestBodyBytes, 'x'));
    return openings;
}

/// A body of the largest size, sent but its last byte.
inline std::vector<QByteArray> HalfSentBody(const Users&) {
    return {"POST /probe HTTP/1.1\r\nContent-Length: " + QByteArray::number(kLargestBodyBytes) +
            "\r\n\r\n" + QByteArray(kLargestBodyBytes - 1, 'x')};
}

// The app is asked a question named after each, typed in small letters.
inline const SlowAttack kSlowAttacks[] = {
    {"300 trickle a body", 300, Just("POST /probe HTTP/1.1\r\nContent-Length: 100000\r\n\r\n"),
     "x"},
    {"300 send a length and no body", 300,
     Just("POST /probe HTTP/1.1\r\nContent-Length: 1000\r\n\r\n")},
    {"600 send nothing", 600, Just("")},
    {"600 go on sending after a refusal", 600,
     Just("POST /probe HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n"), "x", true},
    // Before the rows that take every place of the streams, which come back only at the streams'
    // next writes.
    {"4 open event streams with bodies of 16 mebibytes",
     4,
     EventStreamsWithBodies,
     {},
     false,
     1,
     0,
     1024 * 1024},
    {"600 open event streams on one token", 600, EventStreams, {}, false, 1},
    {"600 open event streams on 30 tokens", 600, EventStreams, {}, false, 30},
    {"64 hold bodies of 16 mebibytes sent but their last byte",
     64,
     HalfSentBody,
     {},
     false,
     0,
     512 * 1024 * 1024},
};

} // namespace zemko::test
