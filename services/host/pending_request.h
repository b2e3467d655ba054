#pragma once

#include <QtGlobal>

#include <string>
#include <utility>
#include <vector>

namespace zemko::services {

/// Why a request whose `Content-Length` headers are these is refused before its body is read:
/// 400 or 413, or 0 when it is not.
int RefusalOfLength(const std::vector<std::string>& lengths, qsizetype maxBodyBytes);

/// The bytes of one request as they come, until they are a whole request: its head and, by its
/// `Content-Length` or its chunks, its body. The listener serves a connection only then, so that a
/// client that sends slowly holds no thread. It reads the head as the HTTP library will.
class PendingRequest {
public:
    enum class State { Partial, Whole, Broken };

    explicit PendingRequest(qsizetype maxBodyBytes) : maxBodyBytes(maxBodyBytes) {}

    /// Takes what came, and says how far the request is.
    State Add(const char* data, size_t size);

    /// The most bytes worth taking at once, of `most`: those of a body of known length end with it.
    size_t Wants(size_t most) const;
    /// The bytes it holds once `size` more have come: a body of known length takes its room at
    /// once, and the rest grows in doublings.
    size_t CapacityFor(size_t size) const;
    size_t Capacity() const { return bytes.capacity(); }

    /// What came, the whole request once it is whole.
    const std::string& Bytes() const { return bytes; }
    /// True once the head has asked to hear "100 Continue" before it sends its body; it is asked
    /// once.
    bool TakeContinue() { return std::exchange(wantsContinue, false); }
    /// A request that is refused by its length, or whose chunks go over the limit, is served
    /// without the rest of its body: the client may still be sending it.
    bool LeavesBodyUnread() const { return bodyUnread; }

private:
    /// Where the line that begins at `scanned` ends, if it has.
    size_t LineEnd();
    State ReadHead();
    State ReadChunks();

    const qsizetype maxBodyBytes;
    std::string bytes;
    /// Where what has not been looked at yet begins.
    size_t scanned = 0;
    size_t searched = 0;
    bool headRead = false;
    bool chunked = false;
    size_t bodyStart = 0;
    size_t wanted = 0;
    qsizetype chunkBytes = 0;
    bool lastChunk = false;
    bool wantsContinue = false;
    bool bodyUnread = false;
};

} // namespace zemko::services
