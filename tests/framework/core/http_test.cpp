/*
 * Checks how requests are built, sent, logged and failed, against a local server that gives the
 * same JSON to each GET and POST. A test steers the server through `status` and asks `kNobody`
 * when no answer should come. The fixture selects a profile with request logging on, directs the
 * local services to its server and sets a fixed key, so that encrypted forms can be compared as
 * text.
 */
#include "framework/core/net/internet_connection_watcher.h"
#include "framework/core/net/rest_api.h"
#include "framework/core/settings/global_config.h"
#include "framework/core/util/texture_2d_ext.h"
#include "platform/engine/net/addresses.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_server.h"

namespace zemko {
namespace {

using namespace testing;
using namespace WebRequestBuilder;

enum class Span { Weekly };
BOOST_DESCRIBE_ENUM(Span, Weekly)

struct Answer {
    // Starts at -1, so that a 0 can only have come from the server's answer.
    int code = -1;
};
BOOST_DESCRIBE_STRUCT(Answer, (), (code))

constexpr auto kNobody = "http://127.0.0.1:1/x";

class HttpTest : public test::EngineTest {
protected:
    HttpTest() {
        OverrideSettings("Profiles", R"({"profiles": [{"id": 1, "logRestApi": true}]})");
        const auto answer = [this](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            // The session id is there for the log test, which must not find it in the output.
            response.body = R"({"code": 0, "sessionID": "secret-session"})";
        };
        server.http.Get(".*", answer).Post(".*", answer);
    }

    void OnRuntimeStarted() override {
        // The profile carries the logging switch, so it has to be selected before a request is
        // made.
        GlobalConfig::Ins().SelectProfile();
        Addresses::SetLocalServices(server.Url(""));
        xxteaKey() = "Tq9!hW%3yL-eB^k";
    }

    // Atomic because the server answers on a thread of its own while the test changes the value.
    std::atomic<int> status = 200;
    test::TestServer server;
};

TEST_F(HttpTest, TheEncryptedFormIsExactToTheByte) {
    // Names and values alternate in the list. The encrypted text depends on each byte of the JSON,
    // so a change in order, spacing or number format would show up here.
    EXPECT_THAT(
        BuilFormWithEncrypt({"chat", "hello", "hasBotRole", false, "requestTime", 1700000000}),
        ElementsAre(
            Pair("data",
                 "Bolm8crg5KKzxpzHqbfzLy2FprsLYKaIrR8wbMAgop9ekZ7Fj9fQ6tqfkMLWzz2hqHOxT/L/UOOu0Bd"
                 "EkdB2DFGOE+0QP8ErIm+vYF9wXkyK0EfWKwwQSuTX9mzeKCAXOtLFivMWaZSWfKkuSKa3xw=="),
            Pair("enc", "1")));

    // Characters outside printable ASCII are escaped. A repeated name keeps its first place but
    // takes the last value, enums are written by name, and a name without a value is dropped. A
    // list becomes one text that itself holds JSON. A null value, or a name that is not text,
    // empties the whole form, including the pairs before it.
    const std::pair<PairList, const char*> cases[] = {
        {{"k", "\"\né\x7f"}, R"({"k":"\"\n\u00e9\u007f"})"},
        {{"a", 1, "b", 0.1f, "a", Span::Weekly, "dangling"}, R"({"a":"Weekly","b":"0.1"})"},
        {{"list", QStringList{"x", "y"}}, R"({"list":"[\"x\",\"y\"]"})"},
        {{"a", 1, "b", nullptr}, "{}"},
        {{7, "the name is no text"}, "{}"},
    };
    for (const auto& [pairs, json] : cases)
        EXPECT_EQ(ToJsonString(pairs), json);
}

TEST_F(HttpTest, QueriesAreEscapedAndReadBack) {
    EXPECT_EQ(ParseQueries("u"), "u?");
    // Unlike in a form, null here becomes an empty value. Names are escaped as well as values, the
    // space turns into %20 and the plus into %2B, and the name left without a value is dropped.
    EXPECT_EQ(ParseQueries("u", {"a", nullptr, "b&", "game:top 1+", "c"}),
              "u?a=&b%26=game:top%201%2B");
    // Both `&` and `;` separate pairs, and empty pieces are skipped. Only the first `=` splits, so
    // "b=c" stays whole, and values of a repeated name are joined with a comma.
    EXPECT_THAT(UriExt::DecodeQueryParameters(QUrl("app://x?id=7&ref=a;ref=b=c&&x")),
                ElementsAre(Pair("id", "7"), Pair("ref", "a,b=c"), Pair("x", "")));
    EXPECT_THAT(UriExt::DecodeQueryParameters(QUrl("app://x")), IsEmpty());
}

TEST_F(HttpTest, EveryFailedCallThrows) {
    const auto httpError = ThrowsMessage<Error>(AllOf(StartsWith("HTTP ERROR "), EndsWith("/x")));
    EXPECT_EQ(Await(RestAPI::POST<Answer>(server.Url("/x"), {"a", 1})).code, 0);
    EXPECT_THAT([&] { Await(RestAPI::GET(kNobody)); }, httpError);
    EXPECT_THAT([&] { Await(RestAPI::POST(kNobody, {})); }, httpError);
    // A typed call that reaches nobody surfaces as a parse error, whereas a 404, tested below,
    // keeps its HTTP error.
    EXPECT_THROW(Await(RestAPI::GET<Answer>(kNobody)), Json::ParseError);
    // The server answers with JSON, which is no picture. This call gives a null image and does not
    // throw.
    EXPECT_TRUE(Await(Texture2DExt::CreateFromURL(server.Url("/no-picture"))).isNull());

    status = 404;
    // The request carries a query, yet the message must end in "/x", so the query is left out of
    // it.
    EXPECT_THAT([&] { Await(RestAPI::GET<Answer>(server.Url("/x"), {"page", 2})); }, httpError);
}

class SmallBodyHttpTest : public HttpTest {
protected:
    // The base constructor has run by now, so the server and its profile are in place and only the
    // limit is added. The answer's body is well over 8 bytes.
    SmallBodyHttpTest() { OverrideSettings("NetSettings", R"({"maxBodyBytes": 8})"); }
};

// The part of a body that fits would otherwise pass for the whole of it.
TEST_F(SmallBodyHttpTest, AnAnswerPastItsLimitFailsTextAndTypedCallsAlike) {
    const auto tooLarge =
        Throws<RestAPI::HttpError>(AllOf(Property(&RestAPI::HttpError::TooLarge, true),
                                         Property(&Error::what, HasSubstr("longer than 8 bytes"))));
    EXPECT_THAT([&] { Await(RestAPI::POST<Answer>(server.Url("/x"), {"a", 1})); }, tooLarge);
    EXPECT_THAT([&] { Await(RestAPI::GET(server.Url("/x"))); }, tooLarge);
    // An unreachable server raises the same type with `TooLarge` false, so callers can tell the
    // two cases apart.
    EXPECT_THAT([&] { Await(RestAPI::GET(kNobody)); },
                Throws<RestAPI::HttpError>(Property(&RestAPI::HttpError::TooLarge, false)));
}

TEST_F(HttpTest, TheRequestLogHoldsNoSecrets) {
    const FormFields form =
        BuilFormWithEncrypt({"authorizationCode", "secret-code", "reason", "bored"});
    BuilForm({"sessionId", "secret-session"});
    Await(RestAPI::GET(server.Url("/ping"), {"sessionId", "secret-session"}));

    // A sensitive name is logged without its value, while an ordinary pair such as "reason bored"
    // appears in full.
    EXPECT_TRUE(log.Contains("RestAPI-BuilForm: authorizationCode reason bored"));
    // The line ends right after the path, so neither the query nor the body of the answer is
    // written.
    EXPECT_TRUE(log.Contains("RestAPI-GET-res: /ping\n"));
    EXPECT_FALSE(log.Contains("secret-"));
    // The encrypted text is kept out of the log too.
    EXPECT_FALSE(log.Contains(form.front().second));
}

TEST_F(HttpTest, TheConnectionWatchRaisesOnlyChanges) {
    QStringList events;
    InternetConnectionWatcher::OnNoConnection().Add(nullptr, [&] { events << "lost"; });
    InternetConnectionWatcher::OnHaveConnection().Add(nullptr, [&] { events << "back"; });

    // Only the 500 counts as having no connection; a 429 still proves that a server answered. The
    // first 200 changes nothing and the second 500 repeats the state, so four checks raise just
    // two events.
    for (const int answer : {200, 500, 500, 429}) {
        status = answer;
        EXPECT_EQ(Await(InternetConnectionWatcher::CheckInternet()), answer != 500);
    }
    EXPECT_THAT(events, ElementsAre("lost", "back"));

    status = 500;
    // No check is called here: the watcher must run one by itself within this time. `value` gives
    // an empty text if the event is absent, so the test fails without reading past the end.
    Advance(5.5);
    EXPECT_EQ(events.value(2), "lost");
}

} // namespace
} // namespace zemko
