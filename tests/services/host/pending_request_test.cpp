/*
 * Feeds a table of raw HTTP/1.1 requests to PendingRequest and checks its state, its refusal and
 * what it keeps. Each row runs twice, in one call and then byte by byte, and must give the same
 * results both ways. Feeding stops at the first state other than Partial, and only then are the
 * accessors read.
 */
#include "services/host/pending_request.h"

#include <gtest/gtest.h>

#include <optional>

namespace zemko::services {
namespace {

using State = PendingRequest::State;

// A request is whole once its head and the body that the head announces have come, however they
// are cut into pieces, and not before. It keeps the body of a method that takes one, and of any
// other only the head, and nothing that comes after it.
TEST(PendingRequest, IsWholeOnceItsHeadAndBodyHaveCome) {
    // The rows sit on both sides of this limit: a length of 5 is taken, 11 is not, and a chunk
    // size of b is hexadecimal for 11. The POST whose chunks go over ends at its eleventh byte of
    // data, 6 + 5.
    constexpr qsizetype kLimit = 10;
    // The rows fill these fields by position, so a new field belongs at the end, with a default.
    const struct {
        const char* name;
        std::string bytes;
        State state;
        // True where the request counts as Whole although its body is not taken: two lengths, or
        // more than kLimit.
        bool bodyUnread = false;
        /// What it hands over, when that is not all that came.
        std::optional<std::string> kept = std::nullopt;
        /// Of a head too long.
        int refusal = 0;
    } cases[] = {
        {"a head alone", "GET / HTTP/1.1\r\nHost: a\r\n\r\n", State::Whole},
        {"a head not ended", "GET / HTTP/1.1\r\nHost: a\r\n", State::Partial},
        {"a line that is not HTTP's", "GET / HTTP/1.1\r\nHost: a\n\n", State::Partial},
        {"a body to come", "POST / HTTP/1.1\r\ncontent-length: 5\r\n\r\nabc", State::Partial},
        {"a body", "POST / HTTP/1.1\r\nContent-Length:  5 \r\n\r\nabcde", State::Whole},
        {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\n",
         State::Whole, true},
        {"a length over the limit", "POST / HTTP/1.1\r\nContent-Length: 11\r\n\r\n", State::Whole,
         true},
        {"chunks",
         "POST / HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n3\r\nabc\r\n2;x\r\nde\r\n0\r\n\r\n",
         State::Whole},
        {"chunks to come", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n",
         State::Partial},
        {"chunks over the limit",
         "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n6\r\nabcdef\r\n6\r\nabcde",
         State::Whole, true},
        {"what follows a body", "POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\nabGET /", State::Whole,
         false, "POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\nab"},
        {"a GET's body", "GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcde", State::Whole, false,
         "GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\n"},
        {"a GET's body to come", "GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\nabc", State::Partial,
         false, "GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\n"},
        {"a HEAD's chunks",
         "HEAD / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n1\r\nd\r\n0\r\n\r\n",
         State::Whole, false, "HEAD / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"},
        {"a GET's chunks to come", "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nab",
         State::Partial, false, "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"},
        {"an OPTIONS's chunks over the limit",
         "OPTIONS / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nb\r\nabc", State::Whole, true,
         "OPTIONS / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"},
        {"a head without end", "GET / HTTP/1.1\r\nX: " + std::string(70'000, 'x'), State::TooLong,
         false, std::nullopt, 431},
        {"a head of short lines without end",
         "GET / HTTP/1.1\r\n" + std::string(9'000, 'x').append("\r\nX: ").append(70'000, 'x'),
         State::TooLong, false, std::nullopt, 431},
        {"a head that ends past 64 KB",
         "GET / HTTP/1.1\r\nX: " + std::string(70'000, 'x') + "\r\n\r\n", State::TooLong, false,
         std::nullopt, 431},
        {"a request line too long", "GET /a?" + std::string(100'000, 'x') + " HTTP/1.1\r\n\r\n",
         State::TooLong, false, std::nullopt, 414},
        {"a request line too long, not ended", "GET /a?" + std::string(9'000, 'x'), State::TooLong,
         false, std::nullopt, 414},
        {"a request line as long as the library takes",
         "GET /a?" + std::string(8'192 - 18, 'x') + " HTTP/1.1\r\n\r\n", State::Whole},
    };
    for (const auto& request : cases) {
        SCOPED_TRACE(request.name);
        // Both sizes must be size_t, or the braced list has no single type to loop over.
        for (const size_t piece : {request.bytes.size(), size_t{1}}) {
            // A new object for each size, so that no bytes carry over from the run before.
            PendingRequest pending(kLimit);
            State state = State::Partial;
            // Byte by byte, the loop ends before the "GET /" that follows a body is handed over,
            // so only the run in one piece shows that such a surplus is dropped.
            for (size_t at = 0; at < request.bytes.size() && state == State::Partial; at += piece)
                state = pending.Add(request.bytes.data() + at,
                                    std::min(piece, request.bytes.size() - at));
            // A Whole that came too early would pass here, but in a row without `kept` the bytes
            // compared below would then fall short.
            EXPECT_EQ(state, request.state) << "in pieces of " << piece;
            EXPECT_EQ(pending.LeavesBodyUnread(), request.bodyUnread);
            // The longest request line taken has 8'174 x's: with "GET /a?", " HTTP/1.1" and the
            // line end, 18 more, it makes 8'192 bytes. Longer ones give 414, and other heads too
            // long give 431.
            EXPECT_EQ(pending.HeadRefusal(), request.refusal);
            // For a head too long the path is checked instead of the bytes. It comes without its
            // query, so "/a?xxx" gives "/a".
            if (request.state == State::TooLong)
                EXPECT_EQ(pending.Path(), request.refusal == 414 ? "/a" : "/");
            else
                EXPECT_EQ(pending.Bytes(), request.kept.value_or(request.bytes));
        }
    }
}

} // namespace
} // namespace zemko::services
