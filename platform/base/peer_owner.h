#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

class QString;

namespace zemko {

/// The user who owns the socket at the other end of `connection`, a TCP connection within this
/// machine, as the kernel tells it: by one ask of its socket diagnostics (sock_diag) for the exact
/// ends of the connection, or, only where sock_diag cannot be asked at all, from the socket tables
/// of /proc/net. IPv4, IPv6 and IPv4 in IPv6 are all one. Nothing when it cannot be told: the other
/// end is not on this machine, has closed and no program holds it any more, or the kernel no
/// longer holds the connection (it was reset); and nothing at all where neither way can be asked.
std::optional<uid_t> PeerOwner(int connection);

/// The same from the socket tables of /proc/net alone.
std::optional<uid_t> PeerOwnerInSocketTables(int connection);

/// The user who owns the socket that listens on `port` of 127.0.0.1, or of every address, as the
/// kernel tells it in the same way. Nothing where none listens there, or it cannot be told.
std::optional<uid_t> ListenerOwner(uint16_t port);

/// The ways that this run has of asking the kernel for the owner of a connection's other end,
/// found once, at the first ask.
struct PeerOwnerAsks {
    bool sockDiag = false;
    bool socketTables = false;

    bool operator==(const PeerOwnerAsks&) const = default;
};
PeerOwnerAsks PossiblePeerOwnerAsks();

/// Where neither way can be asked, a sentence that names what is missing; else nothing. A
/// program that must tell its user's connections from another's cannot run without one.
std::optional<QString> WhyNoPeerOwnerCanBeTold();

/// For tests: this run has `asks` from now on, in place of what it found; nothing goes back to
/// what it found.
void AssumePeerOwnerAsks(std::optional<PeerOwnerAsks> asks);

} // namespace zemko
