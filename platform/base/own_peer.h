#pragma once

#include <sys/types.h>

#include <optional>

namespace zemko {

/// Whether what the user sends may go to the other end of `connection`, a connected TCP socket. A
/// port on this machine answers whoever took it first, another user of the machine too.
enum class Peer {
    /// Not on this machine, or held by the user who runs the program, or by `alsoTrusted`.
    Own,
    /// On this machine (the loopback, or an address of one of its interfaces), and held by
    /// another user.
    AnotherUsers,
    /// On this machine, and its owner cannot be told yet: a server has not taken the connection
    /// from its backlog until it accepts it, and the kernel names no owner before that. Ask
    /// again a moment later; a server that never takes it is not trusted.
    Unknown,
};
Peer PeerOf(int connection, std::optional<uid_t> alsoTrusted = std::nullopt);

} // namespace zemko
