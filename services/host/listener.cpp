#include "services/host/listener.h"

#include "platform/base/log.h"
#include "platform/base/peer_owner.h"
#include "services/host/pending_request.h"

#include <fcntl.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <future>
#include <list>
#include <set>
#include <thread>

namespace zemko::services {
namespace {

constexpr auto kLoopback = "127.0.0.1";
/// For writing an answer.
constexpr time_t kSocketTimeoutSeconds = 30;
/// A connection that has not sent a whole request may be closed for a newcomer once it has had
/// this long, which is long enough for any client to send one that it has at hand.
constexpr auto kGrace = std::chrono::milliseconds(250);
/// The threads that take connections from the backlog, and close another user's and those that
/// are gone. A program that connects and resets as fast as it can, from several processes, makes
/// far more of those than one thread takes; a backlog that is full drops the next SYN, and its
/// client waits a second to send it again.
constexpr int kAcceptors = 4;

using Clock = std::chrono::steady_clock;

/// A refused client may still be sending its body: what it sends is taken in for so long, or until
/// it pauses for a second, before the connection closes, since a close with bytes unread would
/// reset it and the client would lose the answer.
constexpr auto kDrainTime = std::chrono::seconds(10);
constexpr auto kDrainPause = std::chrono::seconds(1);
/// And no more than a body's worth.
constexpr size_t kMostDrainedBytes = 16 * 1024 * 1024;
/// What one read takes at most. Each connection may hold as much without room from the budget, so
/// that a short request never waits for room.
constexpr size_t kReadBytes = 64 * 1024;

void Close(socket_t socket) {
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

std::vector<std::string> LengthsOf(const httplib::Request& request) {
    std::vector<std::string> lengths;
    const auto [begin, end] = request.headers.equal_range("Content-Length");
    for (auto header = begin; header != end; ++header)
        lengths.push_back(header->second);
    return lengths;
}

/// Room taken from the listener's budget for the bytes of requests, given back when it goes.
class Room {
public:
    explicit Room(std::atomic<qint64>& held) : held(&held) {}
    Room(Room&& other) noexcept : held(other.held), bytes(std::exchange(other.bytes, 0)) {}
    Room& operator=(Room&&) = delete;
    ~Room() { *held -= bytes; }

    /// Grows it to `wanted` bytes, unless that would take the room in use past `budget`.
    bool GrowTo(qint64 wanted, qint64 budget) {
        if (wanted <= bytes)
            return true;
        for (qint64 inUse = *held; inUse + wanted - bytes <= budget;) {
            if (held->compare_exchange_weak(inUse, inUse + wanted - bytes)) {
                bytes = wanted;
                return true;
            }
        }
        return false;
    }

    /// To what was used of it.
    void ShrinkTo(qint64 used) {
        if (used < bytes)
            *held -= std::exchange(bytes, used) - used;
    }

private:
    std::atomic<qint64>* held;
    qint64 bytes = 0;
};

/// A request that has come whole, read by the library as if from its connection; what the library
/// writes goes to the connection. Once the library has read it all, it has handed the request to
/// its handler, and its bytes and their room go: what the handler keeps is its own, and a stream
/// that lives for an hour holds none of the budget.
class GatheredStream final : public httplib::Stream {
public:
    GatheredStream(httplib::Stream& connection, std::string request, Room room,
                   std::function<void()> roomFreed)
        : connection(connection),
          request(std::move(request)),
          room(std::move(room)),
          roomFreed(std::move(roomFreed)) {}

    bool is_readable() const override { return position < request.size(); }
    bool is_writable() const override { return connection.is_writable(); }
    ssize_t read(char* bytes, size_t size) override {
        size = std::min(size, request.size() - position);
        std::copy_n(request.data() + position, size, bytes);
        position += size;
        if (position == request.size())
            Free();
        return static_cast<ssize_t>(size);
    }
    ssize_t write(const char* bytes, size_t size) override { return connection.write(bytes, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        connection.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        connection.get_local_ip_and_port(ip, port);
    }
    socket_t socket() const override { return connection.socket(); }

private:
    void Free() {
        std::string().swap(request);
        position = 0;
        room.ShrinkTo(0);
        if (roomFreed)
            std::exchange(roomFreed, {})();
    }

    httplib::Stream& connection;
    std::string request;
    size_t position = 0;
    Room room;
    std::function<void()> roomFreed;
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

/// An answer that the gatherer writes itself, to a connection that it refuses.
std::string Written(const services::Response& answer, const char* reason) {
    return "HTTP/1.1 " + std::to_string(answer.status) + ' ' + reason +
           "\r\nContent-Type: " + answer.contentType.toStdString() +
           "\r\nContent-Length: " + std::to_string(answer.body.size()) +
           "\r\nConnection: close\r\n\r\n" + answer.body.toStdString();
}

/// The room from the budget that a request needs to hold so many bytes.
qint64 RoomFor(size_t bytes) {
    return static_cast<qint64>(bytes > kReadBytes ? bytes - kReadBytes : 0);
}

/// Why `port` of loopback cannot be listened on, and what to do.
QString WhyNotListening(int port) {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int error =
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
    ::close(probe);
    const QString where = QString("Cannot listen on %1:%2").arg(kLoopback).arg(port);
    if (error != EADDRINUSE)
        return error == 0 ? where : where + ": " + std::strerror(error);
    const std::optional<uid_t> holder = ListenerOwner(static_cast<uint16_t>(port));
    const QString who = !holder                  ? QString("another program")
                        : *holder == ::geteuid() ? QString("another program of yours")
                                                 : QString("a program of another user of this "
                                                           "machine (user %1)")
                                                       .arg(*holder);
    return QString("%1: the port is taken by %2. Give another port, or end the program that holds "
                   "it")
        .arg(where, who);
}

void NameThread(const char* name) {
    pthread_setname_np(pthread_self(), name);
}

} // namespace

/// A connection is read by one thread until it has sent a whole request, and only then gets a
/// thread of its own to be served on; every connection has one deadline for its whole request. So
/// clients that send slowly, or not at all, hold neither a thread nor, past the listener's limit,
/// a place that a newcomer needs. Connections are taken from the backlog by threads of their own,
/// and one of another user is closed as it is taken, and holds nothing at all.
class Listener::Server final : public httplib::Server {
public:
    Server(Host& host, int wantedPort) : host(host), port(wantedPort) {
        // They would close every connection, the user's own too, and nothing would say why.
        if (const auto why = WhyNoPeerOwnerCanBeTold())
            throw Error("The local services cannot start: they would not know their user's "
                        "programs from another user's, since " +
                        *why + ". Run them where either can be had");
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
            throw Error(WhyNotListening(wantedPort));
        // The library's backlog of 5 makes a burst of clients wait for a second.
        ::listen(svr_sock_, SOMAXCONN);
        ::fcntl(svr_sock_, F_SETFL, ::fcntl(svr_sock_, F_GETFL) | O_NONBLOCK);

        host.waits.SetStopping(false);
        gatherer = std::thread([this] { Gather(); });
        for (int index = 0; index < kAcceptors; ++index)
            acceptors.emplace_back([this] { Accept(); });
    }

    ~Server() override {
        {
            const std::scoped_lock lock(mutex);
            closing = true;
            for (const socket_t socket : served)
                ::shutdown(socket, SHUT_RDWR);
        }
        roomChanged.notify_all();
        eventfd_write(stopAccepting, 1);
        for (std::thread& acceptor : acceptors)
            acceptor.join();
        host.waits.SetStopping(true);
        Wake();
        gatherer.join();
        serving.clear();
        for (const socket_t socket : answered)
            Close(socket);
        for (const Accepted& connection : accepted)
            Close(connection.socket);
        ::close(svr_sock_.exchange(INVALID_SOCKET));
        ::close(wake);
        ::close(stopAccepting);
    }

    int Port() const { return port; }

private:
    /// A connection that has not sent a whole request yet.
    struct Pending {
        socket_t socket;
        Clock::time_point taken;
        PendingRequest request;
        /// What its bytes take of the budget, until it is handed to its handler.
        Room room;
        /// Whether it was not read last time for want of room.
        bool waitsForRoom = false;
    };

    /// A connection of the user's that an acceptor has taken, for the gatherer, and whether the
    /// oldest that waits is closed for it.
    struct Accepted {
        socket_t socket;
        bool givenWay;
    };

    /// A connection that has been answered, whose client may still be sending; it holds no place.
    struct Draining {
        socket_t socket;
        Clock::time_point end;
        Clock::time_point pauseEnd;
        size_t left = kMostDrainedBytes;
    };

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
        set_pre_routing_handler(
            [this](const httplib::Request& request, httplib::Response& response) {
                const int refusal = RefusalOfLength(LengthsOf(request), host.options.maxBodyBytes);
                if (refusal == 0)
                    return HandlerResponse::Unhandled;
                Send(Refused(request, refusal,
                             refusal == 413 ? "The body is too large"
                                            : "The body's length is not clear"),
                     response);
                return HandlerResponse::Handled;
            });
        // The library's own refusals: of a head that it cannot read, or of what no route takes.
        set_error_handler(HandlerWithResponse(
            [this](const httplib::Request& request, httplib::Response& response) {
                if (response.has_header("Content-Type"))
                    return HandlerResponse::Unhandled;
                Send(Refused(request, response.status, "The request cannot be served"), response);
                return HandlerResponse::Handled;
            }));
    }

    /// Every refusal of the server's own goes through here, to be answered in the form of its
    /// route: a page where a person reads it, or JSON.
    services::Response Refused(const QString& path, int status, const QString& message) const {
        return host.router.Refusal(path, HttpError(status, message));
    }
    services::Response Refused(const httplib::Request& request, int status,
                               const QString& message) const {
        return Refused(QString::fromStdString(request.path), status, message);
    }

    void HandleWithBody(const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader& read) {
        if (request.is_multipart_form_data())
            return Send(Refused(request, 415, "Multipart bodies are not taken"), response);

        // An oversized body is read to its end, or the client would not get to see the refusal.
        QByteArray body;
        qsizetype size = 0;
        const bool hasBody =
            request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
        // Its length has been checked before: in one piece, and not grown in doublings.
        if (request.has_header("Content-Length") && !request.has_header("Transfer-Encoding"))
            body.reserve(std::stoll(request.get_header_value("Content-Length")));
        const bool whole = !hasBody || read([&](const char* data, size_t length) {
            size += length;
            if (size <= host.options.maxBodyBytes)
                body.append(data, length);
            return true;
        });
        if (size > host.options.maxBodyBytes)
            Send(Refused(request, 413, "The body is too large"), response);
        else if (!whole)
            Send(Refused(request, 400, "The body is incomplete"), response);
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

    /// Takes connections from the backlog and reads them until each has sent a whole request, is
    /// late, or makes room for a newcomer; and takes in what refused clients still send.
    void Gather() {
        NameThread("services-listen");
        std::list<Pending> pending;
        std::list<Draining> draining;
        std::vector<pollfd> waiting;
        std::vector<std::list<Pending>::iterator> readers;
        std::vector<std::list<Draining>::iterator> drained;
        for (;;) {
            {
                const std::scoped_lock lock(mutex);
                if (closing)
                    break;
                for (const socket_t socket : answered)
                    StartDraining(draining, socket);
                answered.clear();
            }
            const auto now = Clock::now();
            pending.remove_if([&](Pending& connection) {
                const bool late = connection.taken + host.options.requestTimeout <= now;
                if (late && connection.waitsForRoom)
                    Refuse(draining, connection.socket,
                           Refused(connection.request.Path(), 503,
                                   "The services are busy; try again later"),
                           "Service Unavailable");
                else if (late)
                    Close(connection.socket);
                return late;
            });
            draining.remove_if([&](const Draining& connection) {
                const bool over = connection.end <= now || connection.pauseEnd <= now;
                if (over)
                    Close(connection.socket);
                return over;
            });
            TakeAccepted(pending);
            // The oldest is the first that may make room.
            const bool full = IsFull(pending.size());
            const bool makesRoom = !pending.empty() && pending.front().taken + kGrace <= now;
            Publish(pending, now);
            auto due = Clock::time_point::max();
            for (const Pending& connection : pending)
                due = std::min(due, connection.taken + host.options.requestTimeout);
            for (const Draining& connection : draining)
                due = std::min({due, connection.end, connection.pauseEnd});
            if (full && !makesRoom && !pending.empty())
                due = std::min(due, pending.front().taken + kGrace);

            waiting.assign({{.fd = wake, .events = POLLIN}});
            readers.clear();
            for (auto connection = pending.begin(); connection != pending.end(); ++connection) {
                // One that would take the bytes in use past the budget is not read until there
                // is room for what it sends next.
                const size_t capacity =
                    connection->request.CapacityFor(connection->request.Wants(kReadBytes));
                connection->waitsForRoom =
                    !connection->room.GrowTo(RoomFor(capacity), host.options.maxHeldRequestBytes);
                if (connection->waitsForRoom)
                    continue;
                waiting.push_back({.fd = connection->socket, .events = POLLIN});
                readers.push_back(connection);
            }
            drained.clear();
            for (auto connection = draining.begin(); connection != draining.end(); ++connection) {
                waiting.push_back({.fd = connection->socket, .events = POLLIN});
                drained.push_back(connection);
            }
            // Without a deadline it sleeps until a connection or the wake comes.
            const int wait =
                due == Clock::time_point::max()
                    ? -1
                    : static_cast<int>(std::max<qint64>(
                          std::chrono::ceil<std::chrono::milliseconds>(due - now).count(), 0));
            if (::poll(waiting.data(), waiting.size(), wait) < 0)
                continue;

            if (waiting.front().revents != 0) {
                eventfd_t ignored = 0;
                eventfd_read(wake, &ignored);
            }
            const size_t firstReader = 1;
            for (size_t index = 0; index < readers.size(); ++index) {
                if (waiting[firstReader + index].revents != 0)
                    Read(pending, draining, readers[index]);
            }
            const size_t firstDrained = firstReader + readers.size();
            for (size_t index = 0; index < drained.size(); ++index) {
                if (waiting[firstDrained + index].revents != 0)
                    Drain(draining, drained[index]);
            }
        }
        for (const Pending& connection : pending)
            Close(connection.socket);
        for (const Draining& connection : draining)
            Close(connection.socket);
    }

    bool IsFull(size_t pending) {
        const std::scoped_lock lock(mutex);
        return static_cast<int>(pending + served.size()) >= host.options.maxConnections;
    }

    /// What the acceptors need to know of the connections that wait for their whole request: how
    /// many there are, and how many of the oldest have had their grace and may be closed for a
    /// newcomer.
    void Publish(const std::list<Pending>& pending, Clock::time_point now) {
        size_t givingWay = 0;
        for (const Pending& connection : pending) {
            if (connection.taken + kGrace > now)
                break;
            ++givingWay;
        }
        {
            const std::scoped_lock lock(mutex);
            gathered = pending.size();
            mayGiveWay = givingWay;
        }
        roomChanged.notify_all();
    }

    /// The user's connections that the acceptors have taken, each with its place.
    void TakeAccepted(std::list<Pending>& pending) {
        std::vector<Accepted> taken;
        {
            // They hold their places as they go from one list to the other.
            const std::scoped_lock lock(mutex);
            taken.swap(accepted);
            gathered += taken.size();
        }
        for (const Accepted& connection : taken) {
            if (connection.givenWay && IsFull(pending.size()) && !pending.empty()) {
                Close(pending.front().socket);
                pending.pop_front();
            }
            const int on = 1;
            setsockopt(connection.socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            pending.push_back({connection.socket, Clock::now(),
                               PendingRequest(host.options.maxBodyBytes), Room(heldRequestBytes)});
        }
    }

    /// Whether a newcomer may be taken now, with a place of its own (false) or one that the oldest
    /// that waits gives way for (true); nothing while every place is held. Under `mutex`. What
    /// the acceptors are taking, and what they have taken, hold theirs already. One at a time is
    /// taken for a place given way, since it holds a file handle until the gatherer has closed
    /// the oldest.
    std::optional<bool> PlaceForNewcomer() const {
        const size_t held = gathered + served.size() + accepted.size() + accepting;
        if (static_cast<int>(held) < host.options.maxConnections)
            return false;
        if (mayGiveWay > 0 && acceptingGivenWay == 0 &&
            std::ranges::none_of(accepted, &Accepted::givenWay))
            return true;
        return std::nullopt;
    }

    /// Takes connections from the backlog while there is a place for them, and hands the user's
    /// to the gatherer: before anything of a connection is read, and before it holds a place.
    void Accept() {
        NameThread("services-accept");
        pollfd waiting[] = {{.fd = stopAccepting, .events = POLLIN},
                            {.fd = svr_sock_, .events = POLLIN}};
        for (;;) {
            bool givenWay = false;
            {
                std::unique_lock lock(mutex);
                roomChanged.wait(lock, [&] {
                    const auto place = PlaceForNewcomer();
                    givenWay = place.value_or(false);
                    return closing || place;
                });
                if (closing)
                    return;
                ++accepting;
                acceptingGivenWay += givenWay;
            }
            const socket_t socket = ::accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
            const int error = errno;
            const bool kept = socket != INVALID_SOCKET && IsTheUsers(socket);
            // The gatherer takes all that are there when it wakes.
            bool wakes = false;
            {
                const std::scoped_lock lock(mutex);
                --accepting;
                acceptingGivenWay -= givenWay;
                if (kept) {
                    wakes = accepted.empty();
                    accepted.push_back({socket, givenWay});
                }
            }
            if (kept) {
                if (wakes)
                    Wake();
                continue;
            }
            roomChanged.notify_all();
            if (socket != INVALID_SOCKET) {
                ::close(socket);
            } else if (error == EAGAIN || error == EWOULDBLOCK) {
                // Until a newcomer comes, or the services close.
                if (::poll(waiting, 2, -1) > 0 && waiting[0].revents != 0)
                    return;
            } else if (error != EINTR && error != ECONNABORTED) {
                // Out of file handles or memory: the backlog keeps the newcomer until there are.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }

    /// Every user of the machine shares the loopback, and the services hold the accounts, mails
    /// and files of the user who runs them: they answer that user's programs alone.
    bool IsTheUsers(socket_t socket) {
        const std::optional<uid_t> owner = PeerOwner(socket);
        if (owner == user)
            return true;
        // One whose owner cannot be told is closed as well, since it may be another user's, and
        // without a word: its client has closed or reset it already, so that no one waits for its
        // answer; or the kernel could not be asked this once, and its client may try again.
        if (owner && !toldOfAnother.exchange(true))
            Log::Warning(QString("The local services closed a connection of user %1: they answer "
                                 "only the programs of user %2, who runs them")
                             .arg(*owner)
                             .arg(user));
        return false;
    }

    void Read(std::list<Pending>& pending, std::list<Draining>& draining,
              std::list<Pending>::iterator connection) {
        char bytes[kReadBytes];
        const ssize_t size =
            ::recv(connection->socket, bytes, connection->request.Wants(kReadBytes), MSG_DONTWAIT);
        if (size < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        const auto state = size <= 0 ? PendingRequest::State::Broken
                                     : connection->request.Add(bytes, static_cast<size_t>(size));
        connection->room.ShrinkTo(RoomFor(connection->request.Capacity()));
        if (state == PendingRequest::State::Partial) {
            if (connection->request.TakeContinue())
                ::send(connection->socket, "HTTP/1.1 100 Continue\r\n\r\n", 25, MSG_NOSIGNAL);
            return;
        }
        if (state == PendingRequest::State::Whole)
            Serve(std::move(*connection));
        else if (state == PendingRequest::State::TooLong)
            RefuseHead(draining, *connection);
        else
            Close(connection->socket);
        pending.erase(connection);
    }

    /// A head that the library would not read.
    void RefuseHead(std::list<Draining>& draining, const Pending& connection) {
        const bool line = connection.request.HeadRefusal() == 414;
        Refuse(draining, connection.socket,
               Refused(connection.request.Path(), connection.request.HeadRefusal(),
                       line ? "The address is too long" : "The request's headers are too long"),
               line ? "URI Too Long" : "Request Header Fields Too Large");
    }

    /// Answers a connection that has not sent a whole request, and takes in what it still sends.
    void Refuse(std::list<Draining>& draining, socket_t socket, const services::Response& refusal,
                const char* reason) {
        const std::string answer = Written(refusal, reason);
        ::send(socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        ::shutdown(socket, SHUT_WR);
        StartDraining(draining, socket);
    }

    /// The answer has been written. The oldest that drains is closed to keep them to the limit of
    /// connections, since they hold file handles.
    void StartDraining(std::list<Draining>& draining, socket_t socket) {
        if (static_cast<int>(draining.size()) >= host.options.maxConnections) {
            Close(draining.front().socket);
            draining.pop_front();
        }
        const auto now = Clock::now();
        draining.push_back({socket, now + kDrainTime, now + kDrainPause});
    }

    void Drain(std::list<Draining>& draining, std::list<Draining>::iterator connection) {
        char discarded[kReadBytes];
        const ssize_t size = ::recv(connection->socket, discarded,
                                    std::min(sizeof discarded, connection->left), MSG_DONTWAIT);
        if (size < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (size > 0 && static_cast<size_t>(size) < connection->left) {
            connection->left -= static_cast<size_t>(size);
            connection->pauseEnd = Clock::now() + kDrainPause;
            return;
        }
        Close(connection->socket);
        draining.erase(connection);
    }

    /// One request per connection, on a thread of its own, on a socket that the destructor can
    /// reach. A fixed pool would be used up by subscriptions, which never end.
    void Serve(Pending connection) {
        const socket_t socket = connection.socket;
        {
            const std::scoped_lock lock(mutex);
            served.insert(socket);
        }
        serving.remove_if([](const auto& running) {
            return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        serving.push_back(std::async(
            std::launch::async,
            [this, socket, bodyUnread = connection.request.LeavesBodyUnread(),
             bytes = connection.request.TakeBytes(), room = std::move(connection.room)]() mutable {
                NameThread("services-serve");
                httplib::detail::process_client_socket(
                    socket, kSocketTimeoutSeconds, 0, kSocketTimeoutSeconds, 0,
                    [&](httplib::Stream& stream) {
                        GatheredStream whole(stream, std::move(bytes), std::move(room),
                                             [this] { Wake(); });
                        bool closed = false;
                        return process_request(whole, true, closed, [](httplib::Request& request) {
                            // The gatherer has said "100 Continue" already.
                            request.headers.erase("Expect");
                            // Compression would hold a streamed answer back until its end.
                            request.headers.erase("Accept-Encoding");
                            request.ranges.clear();
                        });
                    });
                {
                    const std::scoped_lock lock(mutex);
                    served.erase(socket);
                    roomChanged.notify_all();
                    // The gatherer takes in the rest of the body, and the place is free at once.
                    if (bodyUnread && !closing) {
                        ::shutdown(socket, SHUT_WR);
                        answered.push_back(socket);
                    } else {
                        Close(socket);
                    }
                }
                Wake();
            }));
    }

    void Wake() { eventfd_write(wake, 1); }

    Host& host;
    int port;
    /// The one user whose programs are answered.
    const uid_t user = ::geteuid();
    /// Whether a refused connection has been logged: once is enough to tell the user why.
    std::atomic<bool> toldOfAnother = false;
    const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    /// Readable once the acceptors are to end.
    const int stopAccepting = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::thread gatherer;
    std::vector<std::thread> acceptors;
    std::mutex mutex;
    /// Said when a place may have come free.
    std::condition_variable roomChanged;
    /// What the gatherer holds: the connections that wait for their whole request, and how many
    /// of the oldest of them may be closed for a newcomer.
    size_t gathered = 0;
    size_t mayGiveWay = 0;
    /// The connections that the acceptors are taking, and of those the ones that the oldest gives
    /// way for; and the user's that they have taken, for the gatherer.
    int accepting = 0;
    int acceptingGivenWay = 0;
    std::vector<Accepted> accepted;
    /// The connections that have sent a whole request and are being served.
    std::set<socket_t> served;
    /// Those served whose client may still be sending, for the gatherer to drain.
    std::vector<socket_t> answered;
    bool closing = false;
    /// The room in use of `maxHeldRequestBytes`.
    std::atomic<qint64> heldRequestBytes = 0;
    /// Only the gatherer and the destructor, once the gatherer has ended, touch it.
    std::list<std::future<void>> serving;
};

Listener::Listener(Host& host, int port) : server(std::make_unique<Server>(host, port)) {}

Listener::~Listener() = default;

int Listener::Port() const {
    return server->Port();
}

} // namespace zemko::services
