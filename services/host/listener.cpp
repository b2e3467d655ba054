#include "services/host/listener.h"

#include "platform/base/log.h"

#include <httplib.h>

#include <future>
#include <list>
#include <set>
#include <thread>

namespace zemko::services {
namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr time_t kSocketTimeoutSeconds = 30;

/// A fixed pool would be used up by subscriptions, which never end.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        running.remove_if([](const auto& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        running.push_back(std::async(std::launch::async, std::move(serve)));
    }
    void shutdown() override { running.clear(); }

private:
    std::list<std::future<void>> running;
};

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
        new_task_queue = [] { return new ThreadPerConnection; };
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
        acceptor.join();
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
            lock.unlock();
            httplib::detail::process_client_socket(
                socket, kSocketTimeoutSeconds, 0, kSocketTimeoutSeconds, 0,
                [this](httplib::Stream& stream) {
                    bool closed = false;
                    return process_request(stream, true, closed, [](httplib::Request& request) {
                        // Compression would hold a streamed answer back until its end.
                        request.headers.erase("Accept-Encoding");
                        request.ranges.clear();
                    });
                });
            lock.lock();
            sockets.erase(socket);
        }
        ::shutdown(socket, SHUT_RDWR);
        return ::close(socket) == 0;
    }

    Host& host;
    int port;
    std::thread acceptor;
    std::mutex mutex;
    std::set<socket_t> sockets;
    bool closing = false;
};

Listener::Listener(Host& host, int port) : server(std::make_unique<Server>(host, port)) {}

Listener::~Listener() = default;

int Listener::Port() const {
    return server->Port();
}

} // namespace zemko::services
