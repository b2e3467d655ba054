#pragma once

#include <sys/types.h>

#include <optional>

namespace zemko {

/// The user who owns the socket at the other end of `connection`, a TCP connection within this
/// machine, as the kernel tells it: from its socket diagnostics (sock_diag), exact and fast, or
/// from the socket tables of /proc/net where those cannot be asked. IPv4, IPv6 and IPv4 in IPv6
/// are all one. Nothing when it cannot be told: the other end is not on this machine, or has
/// closed and no program holds it any more.
std::optional<uid_t> PeerOwner(int connection);

/// The same from the socket tables of /proc/net alone.
std::optional<uid_t> PeerOwnerInSocketTables(int connection);

} // namespace zemko
