#include "services/host/pending_request.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace zemko::services {
namespace {

/// A head, or a chunk's size line, that has not ended by then will not; a longer head is refused.
constexpr size_t kMostLineBytes = 64 * 1024;
/// The library answers a longer request line, its line end included, with a 414 of its own, before
/// it has read the path that the answer is for.
constexpr size_t kMostRequestLineBytes = CPPHTTPLIB_REQUEST_URI_MAX_LENGTH;

bool IsSpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

bool SameName(std::string_view one, std::string_view other) {
    return one.size() == other.size() &&
           std::equal(one.begin(), one.end(), other.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

struct Header {
    std::string_view name;
    std::string_view value;
};

/// A header line without its line end, as the library reads it: the name is what comes before the
/// first ':', the value what follows without the spaces and tabs around it. It keeps no header
/// with an empty value.
std::optional<Header> ParseHeader(std::string_view line) {
    while (!line.empty() && IsSpaceOrTab(line.back()))
        line.remove_suffix(1);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && IsSpaceOrTab(value.front()))
        value.remove_prefix(1);
    if (value.empty())
        return std::nullopt;
    return Header{line.substr(0, colon), value};
}

/// The methods whose body the library reads; it never reads that of another.
bool TakesBody(std::string_view method) {
    return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE" ||
           method == "PRI";
}

} // namespace

int RefusalOfLength(const std::vector<std::string>& lengths, qsizetype maxBodyBytes) {
    if (lengths.empty())
        return 0;
    // Two lengths leave it to each reader which one counts.
    if (lengths.size() > 1)
        return 400;
    const std::string& text = lengths.front();
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return 400;
    quint64 length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    return error != std::errc() || length > static_cast<quint64>(maxBodyBytes) ? 413 : 0;
}

size_t PendingRequest::Wants(size_t most) const {
    return headRead && !chunked ? std::min(most, bodyStart + wanted - bytes.size() - dropped)
                                : most;
}

size_t PendingRequest::CapacityFor(size_t size) const {
    const size_t needed = bytes.size() + size;
    if (needed <= bytes.capacity())
        return bytes.capacity();
    // A body that is not kept never holds more than one read at a time.
    if (headRead && !keepsBody)
        return needed;
    const size_t known = headRead && !chunked ? bodyStart + wanted : 0;
    return std::max({needed, known, 2 * bytes.capacity()});
}

PendingRequest::State PendingRequest::Add(const char* data, size_t size) {
    // As much as the listener has made room for, and no more.
    if (size > bytes.capacity() - bytes.size())
        bytes.reserve(CapacityFor(size));
    bytes.append(data, size);
    if (!headRead) {
        if (const State head = ReadHead(); head != State::Whole || bodyUnread)
            return head;
    }
    if (chunked) {
        const State state = ReadChunks();
        DropReadBody();
        return state;
    }
    if (!keepsBody) {
        scanned = bytes.size();
        DropReadBody();
    }
    if (bytes.size() + dropped < bodyStart + wanted)
        return State::Partial;
    // What a client sends after its request is not read.
    bytes.resize(bodyStart + (keepsBody ? wanted : 0));
    return State::Whole;
}

void PendingRequest::DropReadBody() {
    if (keepsBody || scanned <= bodyStart)
        return;
    const size_t read = scanned - bodyStart;
    bytes.erase(bodyStart, read);
    dropped += read;
    scanned = bodyStart;
    searched = searched > read ? std::max(searched - read, bodyStart) : bodyStart;
}

size_t PendingRequest::LineEnd() {
    // What has been looked through already is not again, or a line sent a byte at a time would
    // take a time that grows with its square.
    const size_t end = bytes.find('\n', std::max(scanned, searched));
    searched = end == std::string::npos ? bytes.size() : end;
    return end;
}

QString PendingRequest::Path() const {
    const std::string_view line = std::string_view(bytes).substr(0, bytes.find('\n'));
    const size_t start = line.find(' ');
    if (start == std::string_view::npos)
        return {};
    const std::string_view target = line.substr(start + 1);
    const std::string_view path = target.substr(0, target.find_first_of("? \r"));
    return QString::fromUtf8(
        QByteArray::fromPercentEncoding(QByteArray(path.data(), qsizetype(path.size()))));
}

PendingRequest::State PendingRequest::ReadHead() {
    // The head ends with the first empty line after the request line.
    size_t headEnd = 0;
    for (size_t end; headEnd == 0 && (end = LineEnd()) != std::string::npos; scanned = end + 1) {
        if (scanned == 0 && end + 1 > kMostRequestLineBytes)
            break;
        if (scanned != 0 && std::string_view(bytes).substr(scanned, end + 1 - scanned) == "\r\n")
            headEnd = end + 1;
    }
    if (headEnd == 0) {
        const bool lineEnded = scanned != 0;
        if (!lineEnded && bytes.size() > kMostRequestLineBytes)
            headRefusal = 414;
        else if (bytes.size() > kMostLineBytes)
            headRefusal = 431;
        return headRefusal != 0 ? State::TooLong : State::Partial;
    }
    if (headEnd > kMostLineBytes) {
        headRefusal = 431;
        return State::TooLong;
    }

    std::vector<std::string> lengths;
    std::optional<std::string_view> encoding;
    std::optional<std::string_view> expect;
    const std::string_view head = std::string_view(bytes).substr(0, headEnd - 2);
    for (size_t start = head.find('\n') + 1; start < head.size();) {
        const size_t end = head.find('\n', start);
        if (end == std::string_view::npos)
            break;
        const std::string_view line = head.substr(start, end - start + 1);
        start = end + 1;
        // The library skips a line that does not end as a line of HTTP does.
        if (!line.ends_with("\r\n"))
            continue;
        const std::optional<Header> header = ParseHeader(line.substr(0, line.size() - 2));
        if (!header)
            continue;
        if (SameName(header->name, "Content-Length"))
            lengths.emplace_back(header->value);
        else if (SameName(header->name, "Transfer-Encoding") && !encoding)
            encoding = header->value;
        else if (SameName(header->name, "Expect") && !expect)
            expect = header->value;
    }
    headRead = true;
    keepsBody = TakesBody(std::string_view(bytes).substr(0, bytes.find(' ')));
    bodyStart = headEnd;
    scanned = headEnd;
    if (RefusalOfLength(lengths, maxBodyBytes) != 0) {
        bodyUnread = true;
        return State::Whole;
    }
    chunked = encoding && SameName(*encoding, "chunked");
    if (!chunked && !lengths.empty())
        wanted = std::stoull(lengths.front());
    wantsContinue = expect == "100-continue" && (chunked || wanted > 0);
    return State::Whole;
}

PendingRequest::State PendingRequest::ReadChunks() {
    // A body over the limit is answered once the library can see that it is: the data of the
    // chunk that passes it begins at `scanned`.
    if (bodyUnread)
        return chunkBytes + static_cast<qsizetype>(bytes.size() - scanned) > maxBodyBytes
                   ? State::Whole
                   : State::Partial;
    for (;;) {
        DropReadBody();
        if (chunkLeft > 2) {
            const size_t come = std::min(chunkLeft - 2, bytes.size() - scanned);
            chunkLeft -= come;
            scanned += come;
            if (chunkLeft > 2)
                return State::Partial;
            continue;
        }
        if (chunkLeft == 2) {
            if (bytes.size() < scanned + 2)
                return State::Partial;
            chunkLeft = 0;
            // What the library refuses is whole as it is: it answers it.
            if (std::string_view(bytes).substr(scanned, 2) != "\r\n")
                return State::Whole;
            scanned += 2;
            continue;
        }
        const size_t end = LineEnd();
        if (end == std::string::npos)
            return bytes.size() - scanned > kMostLineBytes ? State::Whole : State::Partial;
        // After the last chunk, one empty line ends the body.
        if (lastChunk) {
            bytes.resize(keepsBody ? end + 1 : bodyStart);
            return State::Whole;
        }
        const std::string line = bytes.substr(scanned, end - scanned);
        char* sizeEnd = nullptr;
        const unsigned long size = std::strtoul(line.c_str(), &sizeEnd, 16);
        if (sizeEnd == line.c_str() || size == ULONG_MAX)
            return State::Whole;
        scanned = end + 1;
        if (size == 0) {
            lastChunk = true;
            continue;
        }
        // One that is not kept is served at once: the library does not read it.
        if (size > static_cast<size_t>(maxBodyBytes - chunkBytes)) {
            bodyUnread = true;
            if (keepsBody)
                return ReadChunks();
            bytes.resize(bodyStart);
            return State::Whole;
        }
        chunkBytes += static_cast<qsizetype>(size);
        chunkLeft = size + 2;
    }
}

} // namespace zemko::services
