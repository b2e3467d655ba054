/*
 * Runs web requests against a local HTTP server and checks what they send, what they keep of a
 * broken or oversized answer, and how they end. Server handlers run apart from the test, so the
 * semaphore goOn holds an answer open until the test, or at the latest the fixture's destructor,
 * releases it. Time-outs are driven by moving the engine's clock, not by real waiting.
 */
#include "platform/engine/net/web_request.h"
#include "tests/support/engine_test.h"
#include "tests/support/held_back.h"
#include "tests/support/test_server.h"

#include <semaphore>

namespace zemko {
namespace {

using Result = HttpResponse::Result;

class WebRequestTest : public test::EngineTest {
protected:
    WebRequestTest() {
        options.settings = {{"NetSettings", QJsonObject{{"maxBodyBytes", 5000}}}};
        server.http.Get("/stream", [this](const auto&, httplib::Response& response) {
            // Eight bytes are announced but four are written, and returning false then breaks off
            // the answer, so the client sees a body cut short instead of a complete one.
            response.set_content_provider(8, "application/octet-stream",
                                          [this](auto, auto, httplib::DataSink& sink) {
                                              sink.write("half", 4);
                                              const test::HeldBack held;
                                              goOn.acquire();
                                              return false;
                                          });
        });
    }
    // A handler may still be blocked in acquire when a test ends, as in the time-out test; without
    // this release it would stay there while the server is being destroyed.
    ~WebRequestTest() override { goOn.release(); }

    // Declared before the server so that it is destroyed after it, since handlers use it for as
    // long as the server runs.
    std::counting_semaphore<> goOn{0};
    test::TestServer server;
};

// Its own encoder, which a picture's form of megabytes needs, says what Qt's would.
TEST(EncodeForm, QuotesEachNameAndValueAsAnAddressDoes) {
    QString everyUnit;
    // Units from 1 to 0x17F cover the control characters, all of ASCII, and letters that take two
    // bytes in UTF-8, each of which must become two escapes.
    for (char16_t unit = 1; unit < 0x180; ++unit)
        everyUnit += QChar(unit);
    const QString texts[] = {"", "plain-._~09AZaz", "a+b/c=d&e f", everyUnit, u"名前 🙂 é"_qs};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // An empty text gives "=&next=": fields without a name or a value keep their equals sign.
        EXPECT_EQ(EncodeForm({{text, text}, {"next", ""}}),
                  QUrl::toPercentEncoding(text) + '=' + QUrl::toPercentEncoding(text) + "&next=");
    }
}

TEST_F(WebRequestTest, SendsAFormInOrderAndReadsAnErrorAnswer) {
    server.http.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.status = 418;
        response.set_content(request.target + ' ' + request.body, "text/plain");
    });

    const HttpResponse response =
        Await(Fetch(HttpRequest::PostForm(server.Url("/echo?"), {{"z", "a+b= é"}, {"a", ""}})));

    // An error status is a ProtocolError, but the status and the body remain readable.
    EXPECT_EQ(response.result, Result::ProtocolError);
    EXPECT_EQ(response.status, 418);
    // The field z stays ahead of a, so fields are not sorted, and a space becomes %20 while a real
    // plus becomes %2B.
    EXPECT_EQ(response.body, "/echo? z=a%2Bb%3D%20%C3%A9&a=");
}

TEST_F(WebRequestTest, KeepsAGrowingBodyWhenTheStreamIsCut) {
    WebRequest request(HttpRequest::Get(server.Url("/stream")));
    const Task<HttpResponse> answer = request.Send();
    // The partial body can be read from the request while its task is still running.
    ASSERT_TRUE(Eventually([&] { return request.Response().body == "half"; }));
    EXPECT_FALSE(request.IsDone());

    goOn.release();

    EXPECT_EQ(Await(answer).result, Result::ConnectionError);
    EXPECT_EQ(answer.Result().body, "half");
}

// The coroutine keeps references to request and done, so both must outlive the task it returns.
// The delay begins only after the whole answer has arrived.
Task<> ReadToTheEndAndWait(WebRequest& request, double seconds, bool& done) {
    co_await request.Send();
    co_await Delay(seconds, TimeBase::Real);
    done = true;
}

TEST_F(WebRequestTest, AStreamThatEndsLateMayStillBeAnsweredAfterADelay) {
    server.http.Get("/late", [this](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [this](auto, httplib::DataSink& sink) {
            goOn.acquire();
            sink.write("end", 3);
            sink.done();
            return true;
        });
    });
    WebRequest request({.url = server.Url("/late"), .staysOpen = true});
    bool done = false;
    const Task<> reader = ReadToTheEndAndWait(request, 1, done);

    // The end comes only once the clock has run ahead as far as it goes, as on a busy machine.
    const double start = Clock::Ins().RealTime();
    bool ended = false;
    EXPECT_TRUE(Eventually([&] {
        // Eventually calls this again and again, so ended makes sure that the server is released
        // once. The reader's one-second delay starts after these 60 seconds and must still run
        // out.
        if (!ended && Clock::Ins().RealTime() >= start + 60) {
            ended = true;
            goOn.release();
        }
        return done;
    }));
    EXPECT_EQ(request.Response().body, "end");
}

TEST_F(WebRequestTest, TheTimeOutIsATotal) {
    const Task<HttpResponse> answer = Fetch({.url = server.Url("/stream"), .timeout = 180});
    // The server sends its first bytes and then falls silent; they do not restart the count, so
    // 179 seconds leave the request running and the 180th ends it.
    Advance(179);
    EXPECT_FALSE(answer.IsFinished());
    Advance(1);
    EXPECT_EQ(Await(answer).error, "Request timeout");
}

TEST_F(WebRequestTest, ATimeOutJustAfterAnErrorAnswerEndsTheRequestOnce) {
    server.http.Get("/fail",
                    [](const auto&, httplib::Response& response) { response.status = 500; });
    // The time-out falls at each point of the answer's arrival in turn. Qt warns, and so fails
    // the test, when a reply reports two errors.
    for (int events = 0; events < 60; ++events) {
        const Task<HttpResponse> answer = Fetch({.url = server.Url("/fail"), .timeout = 1});
        // Handles up to the given number of event rounds before the time-out. Stopping once the
        // answer is in matters, because waiting for more events could then block.
        for (int round = 0; round < events && answer.IsRunning(); ++round)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Clock::Ins().Advance(2);
        // Whether the 500 or the time-out came first, the request must count as failed.
        EXPECT_FALSE(Await(answer).Succeeded());
    }
}

TEST_F(WebRequestTest, CutsABodyAtItsLimitAndEndsTheExchangeThere) {
    // A body of the size asked for, in pieces and of no announced length, as a hostile server
    // might send it.
    server.http.Get("/bytes", [](const httplib::Request& request, httplib::Response& response) {
        const auto size = std::stoll(request.get_param_value("size"));
        response.set_chunked_content_provider(
            "application/octet-stream", [size, sent = 0LL](auto, httplib::DataSink& sink) mutable {
                const std::string piece(std::min(size - sent, 700LL), 'x');
                sent += std::ssize(piece);
                if (!piece.empty())
                    return sink.write(piece.data(), piece.size());
                sink.done();
                return true;
            });
    });
    struct Case {
        // Zero means that the request sets no limit of its own and the one from the settings
        // applies.
        qint64 asked;
        qint64 size;
        qint64 kept;
    };
    // The settings allow 5000 bytes; a request may ask for less, never for more.
    for (const Case& sample : {Case{0, 5000, 5000}, Case{0, 5001, 5000}, Case{3000, 3000, 3000},
                               Case{3000, 3001, 3000}, Case{9000, 6000, 5000}}) {
        SCOPED_TRACE(sample.asked);
        SCOPED_TRACE(sample.size);
        WebRequest request({.url = server.Url(QString("/bytes?size=%1").arg(sample.size)),
                            .maxBodyBytes = sample.asked});
        qint64 heard = 0;
        request.received.Add(&request, [&](const QByteArray& piece) { heard += piece.size(); });

        const HttpResponse response = Await(request.Send());

        // A body exactly as long as its limit is complete: 3000 of 3000 succeeds, while 3001 is
        // cut to 3000 and reported as a connection error.
        const bool cut = sample.kept < sample.size;
        EXPECT_EQ(response.tooLarge, cut);
        EXPECT_EQ(response.result, cut ? Result::ConnectionError : Result::Success);
        EXPECT_EQ(response.body, QByteArray(sample.kept, 'x'));
        // Listeners hear just the bytes that are kept, never those beyond the limit.
        EXPECT_EQ(heard, sample.kept);
    }
}

TEST_F(WebRequestTest, OpensNoFilesAndSendsNoTokenElsewhere) {
    test::TestServer elsewhere;
    elsewhere.http.Get("/",
                       [](const auto&, httplib::Response& response) { response.body = "reached"; });
    server.http.Get("/moved", [&](const auto&, httplib::Response& response) {
        response.set_redirect(elsewhere.Url("/").toStdString());
    });
    HttpRequest request = HttpRequest::Get(server.Url("/moved"));
    EXPECT_EQ(Await(Fetch(request)).body, "reached");

    // The same redirect that was followed a moment ago now fails, because following it would carry
    // the token to another server.
    request.SetHeader("authorization", "Bearer token");
    EXPECT_EQ(Await(Fetch(request)).result, Result::ConnectionError);
    EXPECT_EQ(Await(Fetch(HttpRequest::Get("file:///etc/passwd"))).error, "Not a web address");
}

} // namespace
} // namespace zemko
