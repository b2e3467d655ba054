#pragma once

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace zemko::services {

/// Why a request whose `Content-Length` headers are these is refused before its body is read:
/// 400 or 413, or 0 when it is not.
int RefusalOfLength(const std::vector<std::string>& lengths, qsizetype maxBodyBytes);

/// The bytes of one request as they come, until they are a whole request: its head and, by its
/// `Content-Length` or its chunks, its body. The listener serves a connection only then, so that a
/// client that sends slowly holds no thread. It reads the head as the HTTP library will, and
/// refuses one that the library would not read: a request line longer than the library's limit,
/// or a head that does not end in 64 KB. The body of a method that takes none (a GET, a HEAD, ...)
/// is read to its end and not kept, since the library never reads it.
class PendingRequest {
public:
    /// `TooLong` is a head that is refused, with `HeadRefusal()`; `Broken` a connection that went.
    enum class State { Partial, Whole, TooLong, Broken };

    explicit PendingRequest(qsizetype maxBodyBytes) : maxBodyBytes(maxBodyBytes) {}

    /// Takes what came, and says how far the request is.
    State Add(const char* data, size_t size);

    /// The most bytes worth taking at once, of `most`: those of a body of known length end with it.
    size_t Wants(size_t most) const;
    /// The bytes it holds once `size` more have come: a body of known length takes its room at
    /// once, and the rest grows in doublings.
    size_t CapacityFor(size_t size) const;
    size_t Capacity() const { return bytes.capacity(); }

    /// What came, the whole request once it is whole and nothing after it.
    const std::string& Bytes() const { return bytes; }
    /// Hands them over, and holds none after.
    std::string TakeBytes() { return std::exchange(bytes, {}); }
    /// True once the head has asked to hear "100 Continue" before it sends its body; it is asked
    /// once.
    bool TakeContinue() { return std::exchange(wantsContinue, false); }
    /// A request that is refused by its length, or whose chunks go over the limit, is served
    /// without the rest of its body: the client may still be sending it.
    bool LeavesBodyUnread() const { return bodyUnread; }
    /// Of a head that is too long: 414 for its request line, or else 431.
    int HeadRefusal() const { return headRefusal; }
    /// The path of the request line, decoded, as far as it has come: what a refusal of it is
    /// answered for.
    QString Path() const;

private:
    /// Where the line that begins at `scanned` ends, if it has.
    size_t LineEnd();
    State ReadHead();
    State ReadChunks();
    /// Lets go of the body read so far, when it is not kept.
    void DropReadBody();

    const qsizetype maxBodyBytes;
    std::string bytes;
    /// Where what has not been looked at yet begins.
    size_t scanned = 0;
    size_t searched = 0;
    bool headRead = false;
    bool keepsBody = true;
    bool chunked = false;
    size_t bodyStart = 0;
    size_t wanted = 0;
    /// The bytes of the body that came and were not kept.
    size_t dropped = 0;
    qsizetype chunkBytes = 0;
    /// Of the chunk being read, its data and the line end after it.
    size_t chunkLeft = 0;
    bool lastChunk = false;
    bool wantsContinue = false;
    bool bodyUnread = false;
    int headRefusal = 0;
};

} // namespace zemko::services
