#include "platform/base/peer_owner.h"

#include <QScopeGuard>

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>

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
    socklen_t size = sizeof own;
    if (::getsockname(connection, reinterpret_cast<sockaddr*>(&own), &size) != 0)
        return std::nullopt;
    size = sizeof peer;
    // Fails once the peer has reset the connection.
    if (::getpeername(connection, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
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
/// those four alone. Nothing where it is not found, or sock_diag cannot be asked.
std::optional<Entry> AskSockDiag(const End& own, const End& other) {
    const int diag = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (diag < 0)
        return std::nullopt;
    const auto closing = qScopeGuard([diag] { ::close(diag); });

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

    // The kernel has answered by the time the request is sent, so nothing waits here.
    alignas(nlmsghdr) char reply[4096];
    const ssize_t size = ::recv(diag, reply, sizeof reply, MSG_DONTWAIT);
    const auto* header = reinterpret_cast<const nlmsghdr*>(reply);
    if (size < 0 || !NLMSG_OK(header, static_cast<size_t>(size)) ||
        header->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
        header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
        return std::nullopt;
    const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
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

std::optional<Entry> FindInSocketTables(const Ends& ends) {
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
            unsigned owner = 0;
            unsigned long long inode = 0;
            // sl local rem st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode
            if (std::sscanf(
                    line,
                    " %*u: %32[0-9A-Fa-f]:%x %32[0-9A-Fa-f]:%x %*x %*x:%*x %*x:%*x %*x %u %*d %llu",
                    own, &ownPort, other, &otherPort, &owner, &inode) != 6)
                continue;
            const auto ownAddress = ParseAddress(own, std::strlen(own));
            const auto otherAddress = ParseAddress(other, std::strlen(other));
            if (ownAddress && otherAddress &&
                End{*ownAddress, static_cast<uint16_t>(ownPort)} == ends.peer &&
                End{*otherAddress, static_cast<uint16_t>(otherPort)} == ends.own)
                return Entry{owner, inode};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<uid_t> PeerOwner(int connection) {
    const auto ends = EndsOf(connection);
    if (!ends)
        return std::nullopt;
    if (const auto peer = AskSockDiag(ends->peer, ends->own))
        return OwnerOf(peer);
    // Not found: the peer is gone where sock_diag finds this end, and else it cannot be asked.
    if (AskSockDiag(ends->own, ends->peer))
        return std::nullopt;
    return OwnerOf(FindInSocketTables(*ends));
}

std::optional<uid_t> PeerOwnerInSocketTables(int connection) {
    const auto ends = EndsOf(connection);
    if (!ends)
        return std::nullopt;
    return OwnerOf(FindInSocketTables(*ends));
}

} // namespace zemko
