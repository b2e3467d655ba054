/*
 * Decides whose process holds the other end of a TCP connection. PeerOf reads the remote address,
 * and an address that belongs to neither the loopback nor a local interface settles the answer at
 * once. Otherwise the socket's owner is looked up and compared with the effective user and the
 * optional extra one.
 */
#include "platform/base/own_peer.h"

#include "platform/base/peer_owner.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace zemko {
namespace {

/// The address alone, IPv4 in IPv6 taken as IPv4.
struct Address {
    int family = AF_UNSPEC;
    unsigned char bytes[16] = {};

    static Address Of(const sockaddr* address) {
        Address result;
        if (address->sa_family == AF_INET) {
            result.family = AF_INET;
            std::memcpy(result.bytes, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, 4);
        } else if (address->sa_family == AF_INET6) {
            const in6_addr& ipv6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
            if (IN6_IS_ADDR_V4MAPPED(&ipv6)) {
                result.family = AF_INET;
                std::memcpy(result.bytes, ipv6.s6_addr + 12, 4);
            } else {
                result.family = AF_INET6;
                std::memcpy(result.bytes, ipv6.s6_addr, 16);
            }
        }
        return result;
    }

    bool IsLoopback() const {
        static const unsigned char ipv6Loopback[16] = {0, 0, 0, 0, 0, 0, 0, 0,
                                                       0, 0, 0, 0, 0, 0, 0, 1};
        return (family == AF_INET && bytes[0] == 127) ||
               (family == AF_INET6 && std::memcmp(bytes, ipv6Loopback, 16) == 0);
    }

    bool operator==(const Address& other) const {
        // An address of another family stays AF_UNSPEC and equals nothing, not even itself, so
        // interface entries that carry no IP address never match.
        return family != AF_UNSPEC && family == other.family &&
               std::memcmp(bytes, other.bytes, family == AF_INET ? 4 : 16) == 0;
    }
};

bool IsOfThisMachine(const Address& peer) {
    if (peer.IsLoopback())
        return true;
    ifaddrs* list = nullptr;
    // Without the list, any address may be this machine's.
    if (getifaddrs(&list) != 0)
        return true;
    // Frees the list on both returns below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(list, freeifaddrs);
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next)
        if (entry->ifa_addr && Address::Of(entry->ifa_addr) == peer)
            return true;
    return false;
}

} // namespace

Peer PeerOf(int connection, std::optional<uid_t> alsoTrusted) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(connection, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return Peer::Unknown;
    if (!IsOfThisMachine(Address::Of(reinterpret_cast<const sockaddr*>(&peer))))
        return Peer::Own;
    const std::optional<uid_t> owner = PeerOwner(connection);
    if (!owner)
        return Peer::Unknown;
    // The owner is known here, so an empty alsoTrusted cannot equal it and adds nobody.
    return *owner == geteuid() || owner == alsoTrusted ? Peer::Own : Peer::AnotherUsers;
}

} // namespace zemko
