#include "services/host/listener.h"

#include "platform/base/log.h"

#include <httplib.h>
#include <poll.h>

#include <condition_variable>
#include <future>
#include <list>
#include <map>
#include <set>
#include <thread>

namespace zemko::services {
namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr time_t kSocketTimeoutSeconds = 30;

/// A fixed pool would be used up by subscriptions, which never end. So each connection has a
/// thread, up to a number: past it the acceptor waits, and the next connections wait in the
/// backlog without holding a file handle of the process.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    explicit ThreadPerConnection(int most) : most(most) {}

    void enqueue(std::function<void()> serve) override {
        {
            std::unique_lock lock(mutex);
            ended.wait(lock, [&] { return serving < most; });
            ++serving;
        }
        running.remove_if([](const auto& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        running.push_back(std::async(std::launch::async, [this, serve = std::move(serve)] {
            serve();
            const std::scoped_lock lock(mutex);
            --serving;
            ended.notify_all();
        }));
    }
    void shutdown() override { running.clear(); }

private:
    const int most;
    std::mutex mutex;
    std::condition_variable ended;
    int serving = 0;
    std::list<std::future<void>> running;
};

/// What the request that this thread serves is refused with before its body is read; each
/// connection has a thread of its own.
thread_local int refusal = 0;

/// Takes in what the client still sends after a refusal, for a while, before the connection
/// closes: a close with bytes unread would reset it, and the client would lose the answer.
void DrainBeforeClosing(socket_t socket) {
    using Clock = std::chrono::steady_clock;
    constexpr int kIdleMs = 1000;
    const auto end = Clock::now() + std::chrono::seconds(10);
    ::shutdown(socket, SHUT_WR);
    char discarded[64 * 1024];
    for (pollfd waiting{.fd = socket, .events = POLLIN}; Clock::now() < end;) {
        if (::poll(&waiting, 1, kIdleMs) <= 0 ||
            ::recv(socket, discarded, sizeof discarded, 0) <= 0)
            return;
    }
}

/// Why a request's announced body is refused before it is read: 400 or 413, or 0 when it is not.
int RefusalOfLength(const httplib::Request& request, qsizetype limit) {
    const auto lengths = request.headers.equal_range("Content-Length");
    const auto count = std::distance(lengths.first, lengths.second);
    if (count == 0)
        return 0;
    // Two lengths leave it to each reader which one counts.
    if (count > 1)
        return 400;
    const std::string& text = lengths.first->second;
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return 400;
    bool fits = false;
    const qulonglong length = QByteArray::fromStdString(text).toULongLong(&fits);
    return !fits || length > static_cast<qulonglong>(limit) ? 413 : 0;
}

class SinkStream final : public Stream {
public:
    SinkStream(httplib::DataSink& sink, Waits& waits) : sink(sink), waits(waits) {}

    bool Write(const QByteArray& piece) override {
        // An empty chunk would end the body.
        return piece.isEmpty() || sink.write(piece.constData(), piece.size());
    }
    bool Pause(std::chrono::milliseconds duration) override {
        return waits.Sleep(duration) && sink.is_writable();
    }

private:
    httplib::DataSink& sink;
    Waits& waits;
};

Request ToRequest(const httplib::Request& from, QByteArray body) {
    Request request{.method = QString::fromStdString(from.method),
                    .target = QByteArray::fromStdString(from.target),
                    .path = QString::fromStdString(from.path),
                    .body = std::move(body)};
    for (const auto& [name, value] : from.headers)
        request.headers.insert(QString::fromStdString(name).toLower(),
                               QString::fromStdString(value));
    return request;
}

} // namespace

class Listener::Server final : public httplib::Server {
public:
    Server(Host& host, int wantedPort) : host(host), port(wantedPort) {
        new_task_queue = [&host] { return new ThreadPerConnection(host.options.maxConnections); };
        set_tcp_nodelay(true);
        // The library's default would let a second server share the port.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        AddHandlers();

        if (port == 0)
            port = bind_to_any_port(kLoopback);
        else if (!bind_to_port(kLoopback, port))
            port = -1;
        if (port < 0)
            throw Error(QString("Cannot listen on %1:%2").arg(kLoopback).arg(wantedPort));
        // The library's backlog of 5 makes a burst of clients wait for a second.
        ::listen(svr_sock_, SOMAXCONN);

        host.waits.SetStopping(false);
        watchdog = std::thread([this] { CloseLateHeaders(); });
        acceptor = std::thread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
    }

    ~Server() override {
        stop();
        {
            const std::scoped_lock lock(mutex);
            closing = true;
            for (const socket_t socket : sockets)
                ::shutdown(socket, SHUT_RDWR);
        }
        host.waits.SetStopping(true);
        headersDue.notify_all();
        acceptor.join();
        watchdog.join();
    }

    int Port() const { return port; }

private:
    void AddHandlers() {
        const auto anyPath = ".*";
        Get(anyPath, [this](const httplib::Request& request, httplib::Response& response) {
            Send(host.router.Handle(ToRequest(request, {})), response);
        });
        // Read here, since the library refuses a form of more than 8 KB.
        const HandlerWithContentReader withBody = std::bind_front(&Server::HandleWithBody, this);
        Post(anyPath, withBody)
            .Put(anyPath, withBody)
            .Patch(anyPath, withBody)
            .Delete(anyPath, withBody);
        // Before the body is read: one of 10^18 bytes is refused at once, not once it has come.
        set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
            if (refusal == 0)
                return HandlerResponse::Unhandled;
            Send(HttpError(refusal, refusal == 413 ? "The body is too large"
                                                   : "The body's length is not clear")
                     .ToResponse(),
                 response);
            return HandlerResponse::Handled;
        });
        set_error_handler(HandlerWithResponse([this](const auto&, httplib::Response& response) {
            if (response.has_header("Content-Type"))
                return HandlerResponse::Unhandled;
            Send(HttpError(response.status, "The request cannot be served").ToResponse(), response);
            return HandlerResponse::Handled;
        }));
    }

    void HandleWithBody(const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader& read) {
        if (request.is_multipart_form_data())
            return Send(HttpError(415, "Multipart bodies are not taken").ToResponse(), response);

        // An oversized body is read to its end, or the client would not get to see the refusal.
        QByteArray body;
        qsizetype size = 0;
        const bool hasBody =
            request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
        const bool whole = !hasBody || read([&](const char* data, size_t length) {
            size += length;
            if (size <= host.options.maxBodyBytes)
                body.append(data, length);
            return true;
        });
        if (size > host.options.maxBodyBytes)
            Send(HttpError(413, "The body is too large").ToResponse(), response);
        else if (!whole)
            Send(HttpError(400, "The body is incomplete").ToResponse(), response);
        else
            Send(host.router.Handle(ToRequest(request, std::move(body))), response);
    }

    void Send(const services::Response& answer, httplib::Response& response) {
        response.status = answer.status;
        if (!answer.location.isEmpty())
            response.set_header("Location", answer.location.toStdString());
        const std::string type =
            answer.contentType.isEmpty() ? "text/plain" : answer.contentType.toStdString();
        if (!answer.produce)
            return response.set_content(answer.body.constData(), answer.body.size(), type);

        const auto provide = [this, produce = answer.produce](size_t, httplib::DataSink& sink) {
            SinkStream stream(sink, host.waits);
            bool whole = false;
            Guarded([&] { whole = produce(stream); });
            if (whole)
                sink.done();
            return whole;
        };
        if (!answer.announcedLength)
            return response.set_chunked_content_provider(type, provide);
        response.set_content_provider(*answer.announcedLength, type,
                                      [provide](size_t offset, size_t, httplib::DataSink& sink) {
                                          return provide(offset, sink);
                                      });
    }

    // One request per connection, on a socket that the destructor can reach. The library's own loop
    // keeps stop() waiting for seconds on a connection that is idle.
    bool process_and_close_socket(socket_t socket) override {
        std::unique_lock lock(mutex);
        if (!closing) {
            sockets.insert(socket);
            lateHeaders.emplace(socket, Clock::now() + host.options.headerTimeout);
            headersDue.notify_all();
            lock.unlock();
            httplib::detail::process_client_socket(
                socket, kSocketTimeoutSeconds, 0, kSocketTimeoutSeconds, 0,
                [this, socket](httplib::Stream& stream) {
                    bool closed = false;
                    return process_request(stream, true, closed, [&](httplib::Request& request) {
                        {
                            const std::scoped_lock headed(mutex);
                            lateHeaders.erase(socket);
                        }
                        refusal = RefusalOfLength(request, host.options.maxBodyBytes);
                        // Compression would hold a streamed answer back until its end.
                        request.headers.erase("Accept-Encoding");
                        request.ranges.clear();
                    });
                });
            if (std::exchange(refusal, 0) != 0)
                DrainBeforeClosing(socket);
            lock.lock();
            sockets.erase(socket);
            lateHeaders.erase(socket);
        }
        ::shutdown(socket, SHUT_RDWR);
        return ::close(socket) == 0;
    }

    /// The read of a request's head waits only for each next byte, so a client that sends one
    /// byte now and then would hold its connection, and a file handle, for ever.
    void CloseLateHeaders() {
        std::unique_lock lock(mutex);
        while (!closing) {
            const auto now = Clock::now();
            auto next = Clock::time_point::max();
            for (const auto& [socket, due] : lateHeaders) {
                if (due <= now)
                    ::shutdown(socket, SHUT_RDWR);
                else
                    next = std::min(next, due);
            }
            std::erase_if(lateHeaders, [&](const auto& entry) { return entry.second <= now; });
            if (next == Clock::time_point::max())
                headersDue.wait(lock);
            else
                headersDue.wait_until(lock, next);
        }
    }

    using Clock = std::chrono::steady_clock;

    Host& host;
    int port;
    std::thread acceptor;
    std::thread watchdog;
    std::mutex mutex;
    std::condition_variable headersDue;
    std::set<socket_t> sockets;
    /// The connections whose head has not come yet, and when it is due.
    std::map<socket_t, Clock::time_point> lateHeaders;
    bool closing = false;
};

Listener::Listener(Host& host, int port) : server(std::make_unique<Server>(host, port)) {}

Listener::~Listener() = default;

int Listener::Port() const {
    return server->Port();
}

} // namespace zemko::services
