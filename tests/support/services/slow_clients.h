#pragma once

#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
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

    /// What has come before the server closed the connection, or before `limit` passed.
    QByteArray ReadToEnd(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!closed && std::chrono::steady_clock::now() < end)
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
/// `opening`, and then `trickle` at every pause.
class SlowClients {
public:
    SlowClients(int port, int count, QByteArray opening, QByteArray trickle)
        : port(port),
          opening(std::move(opening)),
          trickle(std::move(trickle)),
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

private:
    void Open(std::unique_ptr<RawClient>& connection) {
        connection = std::make_unique<RawClient>(port);
        connection->Write(opening);
    }

    void Attack() {
        constexpr auto kPause = std::chrono::milliseconds(250);
        for (auto& connection : connections)
            Open(connection);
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
            for (const auto& connection : connections)
                waiting.push_back({.fd = connection->Handle(), .events = POLLIN});
            ::poll(waiting.data(), waiting.size(), 50);
            for (size_t index = 0; index < connections.size(); ++index) {
                if (waiting[index].revents != 0 &&
                    connections[index]->Read(std::chrono::milliseconds(0)))
                    Open(connections[index]);
            }
            if (!trickle.isEmpty() && std::chrono::steady_clock::now() >= nextTrickle) {
                for (const auto& connection : connections)
                    connection->Write(trickle);
                nextTrickle += kPause;
            }
        }
    }

    const int port;
    const QByteArray opening;
    const QByteArray trickle;
    std::vector<std::unique_ptr<RawClient>> connections;
    std::mutex mutex;
    std::condition_variable opened;
    bool allOpen = false;
    bool stopping = false;
    std::thread attacking;
};

/// The slow clients that the local services must outlast: however many run, a fresh request is
/// answered at once.
struct SlowAttack {
    const char* name;
    int count;
    QByteArray opening;
    QByteArray trickle;
};
inline const SlowAttack kSlowAttacks[] = {
    {"300 trickle a body", 300, "POST /probe HTTP/1.1\r\nContent-Length: 100000\r\n\r\n", "x"},
    {"300 send a length and no body", 300, "POST /probe HTTP/1.1\r\nContent-Length: 1000\r\n\r\n",
     ""},
    {"600 send nothing", 600, "", ""},
};

} // namespace zemko::test
