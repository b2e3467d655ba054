/*
 * Checks which user is found to own the other end of a TCP connection over loopback, or the
 * listener on a port. Each connection is made within the test: a listener takes a free port, a
 * client socket is created under a chosen user, connects and may close, and the accepted end is
 * then handed to the lookup. The same table of cases runs against the default way, the socket
 * tables alone, and the default way restricted to those tables. That restriction is shared state,
 * so each test that sets it clears it on leaving.
 */
#include "platform/base/peer_owner.h"

#include <QScopeGuard>
#include <QString>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

namespace zemko::test {
namespace {

// Any user but the one running the tests would do, and only root can make sockets for it.
constexpr uid_t kNobody = 65534;

/// A socket that closes with its scope.
class Socket {
public:
    explicit Socket(int handle) : handle(handle) {}
    // The moved-from socket is left with -1, so the handle is closed once, by its new holder.
    Socket(Socket&& other) noexcept : handle(std::exchange(other.handle, -1)) {}
    Socket& operator=(Socket&&) = delete;
    ~Socket() { Close(); }

    int Handle() const { return handle; }
    void Close() {
        // The handle becomes -1 as it is closed, so the destructor does not close a number that
        // may since have been given to another file.
        if (handle >= 0)
            ::close(std::exchange(handle, -1));
    }

private:
    int handle;
};

sockaddr_storage Address(int family, const char* text) {
    // The port stays zero, which lets bind choose a free one, and a client fills it in before it
    // connects.
    sockaddr_storage address{};
    if (family == AF_INET) {
        auto& v4 = reinterpret_cast<sockaddr_in&>(address);
        v4.sin_family = AF_INET;
        inet_pton(AF_INET, text, &v4.sin_addr);
    } else {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
        v6.sin6_family = AF_INET6;
        inet_pton(AF_INET6, text, &v6.sin6_addr);
    }
    return address;
}

socklen_t SizeOf(const sockaddr_storage& address) {
    return address.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
}

/// A listener on a free port of `text`, or nothing where that address cannot be had here.
std::optional<std::pair<Socket, sockaddr_storage>> Listen(int family, const char* text) {
    Socket listener(::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_storage address = Address(family, text);
    socklen_t size = SizeOf(address);
    // getsockname writes the port that was chosen back into the address, and the caller takes it
    // from there.
    if (::bind(listener.Handle(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener.Handle(), 8) != 0 ||
        ::getsockname(listener.Handle(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return std::nullopt;
    return std::pair(std::move(listener), address);
}

/// A client's socket, made as `owner`: the kernel gives a socket the file system's user of the
/// thread that makes it, and only that thread's changes.
Socket MakeSocket(int family, uid_t owner) {
    // setfsuid returns the previous user whether or not it succeeds and reports no error, so
    // callers must ask for another user only as root.
    const auto own = static_cast<uid_t>(::setfsuid(owner));
    Socket made(::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ::setfsuid(own);
    return made;
}

/// The connection as the listener takes it, within seconds.
Socket Take(const Socket& listener) {
    // The wait is bounded so that a connection that never arrives gives -1 and fails the test
    // instead of hanging it in accept4.
    pollfd waiting{.fd = listener.Handle(), .events = POLLIN};
    if (::poll(&waiting, 1, 5000) != 1)
        return Socket(-1);
    return Socket(::accept4(listener.Handle(), nullptr, nullptr, SOCK_CLOEXEC));
}

struct Case {
    const char* name;
    int listenerFamily;
    const char* listenerAddress;
    int clientFamily;
    /// Where the client connects, at the listener's port.
    const char* clientAddress;
    // Makes the client's socket belong to kNobody, and the case is skipped unless the tests run as
    // root.
    bool anotherUser = false;
    // Closes the client after it connects but before the listener accepts it.
    bool closedFirst = false;
};

const Case kCases[] = {
    {"IPv4", AF_INET, "127.0.0.1", AF_INET, "127.0.0.1"},
    {"IPv4, another user", AF_INET, "127.0.0.1", AF_INET, "127.0.0.1", true},
    {"IPv6", AF_INET6, "::1", AF_INET6, "::1"},
    {"IPv6, another user", AF_INET6, "::1", AF_INET6, "::1", true},
    {"IPv4 taken on IPv6", AF_INET6, "::ffff:127.0.0.1", AF_INET, "127.0.0.1", true},
    {"IPv4 in IPv6 taken on IPv4", AF_INET, "127.0.0.1", AF_INET6, "::ffff:127.0.0.1", true},
    {"closed before it was taken", AF_INET, "127.0.0.1", AF_INET, "127.0.0.1", false, true},
    {"of another user, closed before it was taken", AF_INET, "127.0.0.1", AF_INET, "127.0.0.1",
     true, true},
};

using Lookup = std::function<std::optional<uid_t>(int)>;

// Runs each case that this machine allows against the given lookup. A case that needs root or an
// address that is not available is skipped with a printed line rather than failed.
void ExpectOwners(const Lookup& lookup) {
    const bool isRoot = ::geteuid() == 0;
    for (const Case& tried : kCases) {
        SCOPED_TRACE(tried.name);
        if (tried.anotherUser && !isRoot) {
            std::printf("Skipped \"%s\": only root can make a socket of another user\n",
                        tried.name);
            continue;
        }
        auto listening = Listen(tried.listenerFamily, tried.listenerAddress);
        if (!listening) {
            std::printf("Skipped \"%s\": %s cannot be listened on here\n", tried.name,
                        tried.listenerAddress);
            continue;
        }
        const auto& [listener, bound] = *listening;
        const uid_t owner = tried.anotherUser ? kNobody : ::geteuid();
        Socket client = MakeSocket(tried.clientFamily, owner);
        sockaddr_storage to = Address(tried.clientFamily, tried.clientAddress);
        // The port is copied in network byte order from one address to the other, so it needs no
        // conversion.
        const in_port_t port = bound.ss_family == AF_INET
                                   ? reinterpret_cast<const sockaddr_in&>(bound).sin_port
                                   : reinterpret_cast<const sockaddr_in6&>(bound).sin6_port;
        if (to.ss_family == AF_INET)
            reinterpret_cast<sockaddr_in&>(to).sin_port = port;
        else
            reinterpret_cast<sockaddr_in6&>(to).sin6_port = port;
        // The kernel completes the connection in the listener's backlog, so connect returns before
        // accept is called and one thread can do both.
        ASSERT_EQ(::connect(client.Handle(), reinterpret_cast<sockaddr*>(&to), SizeOf(to)), 0)
            << std::strerror(errno);
        if (tried.closedFirst)
            client.Close();
        const Socket taken = Take(listener);
        ASSERT_GE(taken.Handle(), 0);
        // The closed connection can still be accepted from the backlog, but no process holds its
        // other end, so even a closed socket of kNobody has no owner to report.
        if (tried.closedFirst)
            EXPECT_EQ(lookup(taken.Handle()), std::nullopt) << "No one holds the other end";
        else
            EXPECT_EQ(lookup(taken.Handle()), owner);
    }
}

TEST(PeerOwner, IsTheOwnerOfTheOtherEndAndNoneOnceItHasClosed) {
    ExpectOwners(PeerOwner);
}

TEST(PeerOwner, IsTheSameInTheSocketTablesAlone) {
    ExpectOwners(PeerOwnerInSocketTables);
    // Which is what it asks where sock_diag cannot be asked.
    AssumePeerOwnerAsks(PeerOwnerAsks{.socketTables = true});
    // A guard, so that the restriction is lifted even when an ASSERT leaves the test early.
    const auto restoring = qScopeGuard([] { AssumePeerOwnerAsks(std::nullopt); });
    ExpectOwners(PeerOwner);
}

TEST(PeerOwner, IsNoneWhereNeitherWayCanBeAsked) {
    // Asked before the restriction below, while the answer still depends on the machine.
    EXPECT_EQ(WhyNoPeerOwnerCanBeTold(), std::nullopt) << "This machine has a way";
    // With both ways left off, the reason must name sock_diag and a live connection must yield no
    // owner.
    AssumePeerOwnerAsks(PeerOwnerAsks{});
    const auto restoring = qScopeGuard([] { AssumePeerOwnerAsks(std::nullopt); });
    ASSERT_TRUE(WhyNoPeerOwnerCanBeTold());
    EXPECT_TRUE(WhyNoPeerOwnerCanBeTold()->contains("sock_diag"));
    auto listening = Listen(AF_INET, "127.0.0.1");
    ASSERT_TRUE(listening);
    const Socket client = MakeSocket(AF_INET, ::geteuid());
    ASSERT_EQ(::connect(client.Handle(), reinterpret_cast<sockaddr*>(&listening->second),
                        SizeOf(listening->second)),
              0);
    const Socket taken = Take(listening->first);
    EXPECT_EQ(PeerOwner(taken.Handle()), std::nullopt);
}

// Of the listeners that hold a port of 127.0.0.1: its own, and those of every address.
TEST(PeerOwner, OfAListenerIsTheOwnerOfWhatHoldsThePort) {
    const bool isRoot = ::geteuid() == 0;
    const struct {
        int family;
        const char* address;
        uid_t owner;
    } listeners[] = {
        {AF_INET, "127.0.0.1", ::geteuid()},
        {AF_INET, "0.0.0.0", isRoot ? kNobody : ::geteuid()},
        {AF_INET6, "::", isRoot ? kNobody : ::geteuid()},
    };
    const auto restoring = qScopeGuard([] { AssumePeerOwnerAsks(std::nullopt); });
    for (const PeerOwnerAsks asks :
         {PeerOwnerAsks{.sockDiag = true}, PeerOwnerAsks{.socketTables = true}}) {
        AssumePeerOwnerAsks(asks);
        for (const auto& tried : listeners) {
            SCOPED_TRACE(testing::Message()
                         << tried.address << (asks.sockDiag ? ", sock_diag" : ", tables"));
            // The owner is fixed when the socket is created, so binding it afterwards as the
            // current user does not change it.
            Socket listener = MakeSocket(tried.family, tried.owner);
            sockaddr_storage address = Address(tried.family, tried.address);
            socklen_t size = SizeOf(address);
            if (::bind(listener.Handle(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
                ::listen(listener.Handle(), 1) != 0) {
                std::printf("Skipped %s: it cannot be listened on here\n", tried.address);
                continue;
            }
            ASSERT_EQ(
                ::getsockname(listener.Handle(), reinterpret_cast<sockaddr*>(&address), &size), 0);
            // ListenerOwner takes the port in host byte order, unlike the address that holds it.
            const uint16_t port = ntohs(
                tried.family == AF_INET ? reinterpret_cast<const sockaddr_in&>(address).sin_port
                                        : reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
            EXPECT_EQ(ListenerOwner(port), tried.owner);
            // Closed before the next round, so that the port is free and the same lookup must now
            // find no one.
            listener.Close();
            EXPECT_EQ(ListenerOwner(port), std::nullopt) << "No one holds it any more";
        }
    }
}

TEST(PeerOwner, IsNoneForWhatIsNotAConnection) {
    const Socket unconnected(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    const Socket local(pair[0]);
    const Socket other(pair[1]);
    // An unconnected TCP socket has no other end, a Unix pair is connected but not over TCP, and
    // -1 is no descriptor at all; each must give no owner in both ways.
    for (const int handle : {unconnected.Handle(), local.Handle(), -1}) {
        EXPECT_EQ(PeerOwner(handle), std::nullopt);
        EXPECT_EQ(PeerOwnerInSocketTables(handle), std::nullopt);
    }
}

} // namespace
} // namespace zemko::test
