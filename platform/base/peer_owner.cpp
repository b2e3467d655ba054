#include "platform/base/peer_owner.h"

#include <QScopeGuard>
#include <QString>

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace zemko {
namespace {

/// One end of a connection. An IPv4 address is kept as IPv4 in IPv6, so that the two forms of one
/// address are equal.
struct End {
    std::array<unsigned char, 16> address{};
    uint16_t port = 0;

    bool operator==(const End&) const = default;
    bool IsV4() const {
        static constexpr unsigned char kPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
        return std::memcmp(address.data(), kPrefix, sizeof kPrefix) == 0;
    }
    static End V4(const void* address, uint16_t port) {
        End end{.address = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff}, .port = port};
        std::memcpy(end.address.data() + 12, address, 4);
        return end;
    }
    static End V6(const void* address, uint16_t port) {
        End end{.port = port};
        std::memcpy(end.address.data(), address, 16);
        return end;
    }
};

struct Ends {
    End own;
    End peer;
};

/// What a socket table holds of a socket: its owner, and its inode, which is 0 once no program
/// holds it (a connection that has closed, in TIME_WAIT or orphaned, whose owner reads as root).
struct Entry {
    uid_t owner;
    uint64_t inode;
};

/// The state of a listening socket, in sock_diag and in the tables.
constexpr unsigned kListening = 10;

std::optional<uid_t> OwnerOf(const std::optional<Entry>& entry) {
    if (!entry || entry->inode == 0)
        return std::nullopt;
    return entry->owner;
}

std::optional<End> EndOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        return End::V4(&v4.sin_addr, ntohs(v4.sin_port));
    }
    if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        return End::V6(&v6.sin6_addr, ntohs(v6.sin6_port));
    }
    return std::nullopt;
}

std::optional<Ends> EndsOf(int connection) {
    sockaddr_storage own{};
    sockaddr_storage peer{};
    // Fails once the peer has reset the connection, and so comes first.
    socklen_t size = sizeof peer;
    if (::getpeername(connection, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return std::nullopt;
    size = sizeof own;
    if (::getsockname(connection, reinterpret_cast<sockaddr*>(&own), &size) != 0)
        return std::nullopt;
    const auto ownEnd = EndOf(own);
    const auto peerEnd = EndOf(peer);
    if (!ownEnd || !peerEnd)
        return std::nullopt;
    return Ends{*ownEnd, *peerEnd};
}

void CopyAddress(const End& end, bool v4, __be32 (&to)[4]) {
    if (v4)
        std::memcpy(to, end.address.data() + 12, 4);
    else
        std::memcpy(to, end.address.data(), 16);
}

End EndIn(uint8_t family, const __be32 (&from)[4], __be16 port) {
    return family == AF_INET ? End::V4(from, ntohs(port)) : End::V6(from, ntohs(port));
}

/// Asks sock_diag for the TCP socket whose own end is `own` and whose other end is `other`, by
/// those four alone. Nothing where it is not found, or sock_diag cannot be asked. The kernel finds
/// a listener for any other end, and one of every address for its port; that is taken only when
/// `listener`.
std::optional<Entry> AskSockDiag(const End& own, const End& other, bool listener = false) {
    // One for the run, since a socket and its binding cost more than the ask, and its asks one at
    // a time, so that each reads its own answer.
    struct Kept {
        const int handle = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
        uint32_t asked = 0;
        std::mutex mutex;
    };
    static Kept kept;
    const std::scoped_lock lock(kept.mutex);
    const int diag = kept.handle;
    if (diag < 0)
        return std::nullopt;

    // The kernel looks an IPv4 connection up among IPv4's, where it finds those of IPv6 sockets
    // too.
    const bool v4 = own.IsV4() && other.IsV4();
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.header.nlmsg_seq = ++kept.asked;
    message.request.sdiag_family = v4 ? AF_INET : AF_INET6;
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = ~0U;
    message.request.id.idiag_sport = htons(own.port);
    message.request.id.idiag_dport = htons(other.port);
    CopyAddress(own, v4, message.request.id.idiag_src);
    CopyAddress(other, v4, message.request.id.idiag_dst);
    message.request.id.idiag_cookie[0] = message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(diag, &message, sizeof message, 0, reinterpret_cast<sockaddr*>(&kernel),
                 sizeof kernel) != static_cast<ssize_t>(sizeof message))
        return std::nullopt;

    // The kernel has answered by the time the request is sent, so nothing waits here. An answer
    // to an earlier ask, which cannot be but would be taken for this one's, is passed over.
    alignas(nlmsghdr) char reply[4096];
    const auto* header = reinterpret_cast<const nlmsghdr*>(reply);
    ssize_t size = 0;
    do
        size = ::recv(diag, reply, sizeof reply, MSG_DONTWAIT);
    while (size >= static_cast<ssize_t>(sizeof(nlmsghdr)) && header->nlmsg_seq != kept.asked);
    if (size < 0 || !NLMSG_OK(header, static_cast<size_t>(size)) ||
        header->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
        header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
        return std::nullopt;
    const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
    if (listener)
        return found->idiag_state == kListening
                   ? std::optional(Entry{found->idiag_uid, found->idiag_inode})
                   : std::nullopt;
    if (EndIn(found->idiag_family, found->id.idiag_src, found->id.idiag_sport) != own ||
        EndIn(found->idiag_family, found->id.idiag_dst, found->id.idiag_dport) != other)
        return std::nullopt;
    return Entry{found->idiag_uid, found->idiag_inode};
}

/// An address as /proc/net/tcp and tcp6 write it: each 32 bits in hex, in the machine's order.
std::optional<std::array<unsigned char, 16>> ParseAddress(const char* hex, size_t length) {
    if (length != 8 && length != 32)
        return std::nullopt;
    unsigned char bytes[16];
    for (size_t word = 0; word < length / 8; ++word) {
        char digits[9] = {};
        std::memcpy(digits, hex + word * 8, 8);
        char* end = nullptr;
        const auto value = static_cast<uint32_t>(std::strtoul(digits, &end, 16));
        if (end != digits + 8)
            return std::nullopt;
        std::memcpy(bytes + word * 4, &value, 4);
    }
    const End end = length == 8 ? End::V4(bytes, 0) : End::V6(bytes, 0);
    return end.address;
}

/// The first socket of the tables for which `wanted(own end, other end, state)` holds.
template <class Wanted>
std::optional<Entry> FindInSocketTables(const Wanted& wanted) {
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::FILE* file = std::fopen(table, "re");
        if (!file)
            continue;
        const auto closing = qScopeGuard([file] { std::fclose(file); });
        char line[512];
        // The first line names the columns.
        if (!std::fgets(line, sizeof line, file))
            continue;
        while (std::fgets(line, sizeof line, file)) {
            char own[33] = {};
            char other[33] = {};
            unsigned ownPort = 0;
            unsigned otherPort = 0;
            unsigned state = 0;
            unsigned owner = 0;
            unsigned long long inode = 0;
            // sl local rem st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode
            if (std::sscanf(
                    line,
                    " %*u: %32[0-9A-Fa-f]:%x %32[0-9A-Fa-f]:%x %x %*x:%*x %*x:%*x %*x %u %*d %llu",
                    own, &ownPort, other, &otherPort, &state, &owner, &inode) != 7)
                continue;
            const auto ownAddress = ParseAddress(own, std::strlen(own));
            const auto otherAddress = ParseAddress(other, std::strlen(other));
            if (ownAddress && otherAddress &&
                wanted(End{*ownAddress, static_cast<uint16_t>(ownPort)},
                       End{*otherAddress, static_cast<uint16_t>(otherPort)}, state))
                return Entry{owner, inode};
        }
    }
    return std::nullopt;
}

/// The socket of the tables at the other end of a connection of `ends`.
std::optional<Entry> PeerInSocketTables(const Ends& ends) {
    return FindInSocketTables([&](const End& own, const End& other, unsigned) {
        return own == ends.peer && other == ends.own;
    });
}

/// Whether sock_diag answers here: it finds a listener of this run's own by its exact end. A
/// kernel without it, or a sandbox that keeps netlink from the program, finds nothing.
bool SockDiagAnswers() {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return false;
    const auto closing = qScopeGuard([listener] { ::close(listener); });
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return false;
    const in_addr anywhere{};
    return AskSockDiag(End::V4(&address.sin_addr, ntohs(address.sin_port)), End::V4(&anywhere, 0))
        .has_value();
}

bool SocketTablesReadable() {
    std::FILE* file = std::fopen("/proc/net/tcp", "re");
    if (!file)
        return false;
    char line[512];
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    return read;
}

PeerOwnerAsks FoundAsks() {
    static const PeerOwnerAsks found{.sockDiag = SockDiagAnswers(),
                                     .socketTables = SocketTablesReadable()};
    return found;
}

/// What a test has set in place of what was found: the two ways as bits, and a bit for "set".
std::atomic<int> assumed = 0;
constexpr int kAssumed = 1;
constexpr int kSockDiag = 2;
constexpr int kSocketTables = 4;

} // namespace

PeerOwnerAsks PossiblePeerOwnerAsks() {
    const int given = assumed.load();
    if (given & kAssumed)
        return {.sockDiag = (given & kSockDiag) != 0, .socketTables = (given & kSocketTables) != 0};
    return FoundAsks();
}

void AssumePeerOwnerAsks(std::optional<PeerOwnerAsks> asks) {
    assumed = !asks ? 0
                    : kAssumed | (asks->sockDiag ? kSockDiag : 0) |
                          (asks->socketTables ? kSocketTables : 0);
}

std::optional<QString> WhyNoPeerOwnerCanBeTold() {
    const PeerOwnerAsks asks = PossiblePeerOwnerAsks();
    if (asks.sockDiag || asks.socketTables)
        return std::nullopt;
    return QStringLiteral("neither do the kernel's socket diagnostics (sock_diag, over netlink) "
                          "answer here, nor can /proc/net/tcp be read");
}

std::optional<uid_t> PeerOwner(int connection) {
    const auto ends = EndsOf(connection);
    if (!ends)
        return std::nullopt;
    const PeerOwnerAsks asks = PossiblePeerOwnerAsks();
    // Not found is the answer: the peer is gone, or the kernel holds the connection no more. The
    // tables, megabytes on a busy machine, would tell nothing more, and slowly.
    if (asks.sockDiag)
        return OwnerOf(AskSockDiag(ends->peer, ends->own));
    if (asks.socketTables)
        return OwnerOf(PeerInSocketTables(*ends));
    return std::nullopt;
}

std::optional<uid_t> PeerOwnerInSocketTables(int connection) {
    const auto ends = EndsOf(connection);
    if (!ends)
        return std::nullopt;
    return OwnerOf(PeerInSocketTables(*ends));
}

std::optional<uid_t> ListenerOwner(uint16_t port) {
    const in_addr loopback{htonl(INADDR_LOOPBACK)};
    const in_addr anywhere{};
    const End own = End::V4(&loopback, port);
    const PeerOwnerAsks asks = PossiblePeerOwnerAsks();
    if (asks.sockDiag)
        return OwnerOf(AskSockDiag(own, End::V4(&anywhere, 0), true));
    if (!asks.socketTables)
        return std::nullopt;
    const End everyV4 = End::V4(&anywhere, port);
    const End everyV6{.port = port};
    return OwnerOf(FindInSocketTables([&](const End& end, const End&, unsigned state) {
        return state == kListening && (end == own || end == everyV4 || end == everyV6);
    }));
}

} // namespace zemko
