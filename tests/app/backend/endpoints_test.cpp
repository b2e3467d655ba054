/*
 * Checks the client's side of the wire against the local backend. The first test compares what the
 * operations send, the second feeds broken or failing answers through one operation, and the third
 * reads answers made by the local services. Route overrides replace the answer for matching paths,
 * and the router's request log shows what was sent.
 */
#include "platform/base/xxtea.h"
#include "tests/app/backend/backend_test.h"

namespace vela {
namespace {

using namespace testing;
using enum ResponseCode;
using EndpointsTest = BackendTest;
using G = GameService;

/// "POST /ai/action? {deciphered fields}"
QString Describe(const services::Request& request) {
    // A POST carries its fields as one "data" value, enciphered and then in Base64. A GET has
    // none, and trimming removes the space left after its path.
    const QByteArray data = QByteArray::fromBase64(request.Form().value("data").toLatin1());
    return (request.method + ' ' + request.target + ' ' +
            Xxtea::Decrypt(data, "Tq9!hW%3yL-eB^k").value())
        .trimmed();
}

TEST_F(EndpointsTest, EveryOperationSendsItsExactPathAndFields) {
    // A bare object is enough for a call to finish, as only the request is examined.
    Services().router.Override("/ai/", {200, "{}"});
    const auto check = [&](const auto& start, QString expected) {
        // Set before the call starts, so that a requestTime equals the number that replaces TIME
        // below.
        Clock::Ins().SetNow(QDateTime::fromSecsSinceEpoch(1700000000));
        const auto call = start();
        // Some operations return an object still to be sent, others something that can be awaited
        // directly.
        if constexpr (requires { call->Send(); })
            Await(call->Send());
        else
            Await(call);
        const services::Request request = Services().router.Requests("/ai/").back();
        EXPECT_EQ(Describe(request), expected.replace("TIME", R"("requestTime":"1700000000")"));
        EXPECT_EQ(request.BearerToken(), G::AuthToken());
    };

    check(G::GetUserCredit, "GET /ai/getUserCredit/");
    check(G::GetCreditPrice, "GET /ai/getCreditPrice/");
    check(G::GetUserInfoInternal, "GET /ai/getUserInfo/");
    check(G::GetCountryCode, "GET /ai/getCountryCode/");
    check(G::TriggerWatchAds, "POST /ai/triggerWatchAds? {TIME}");
    check(G::WatchAdsDone, "POST /ai/watchAdsDone? {TIME}");
    check([] { return G::RevokeToken("c"); }, R"(POST /ai/revokeToken? {"authorizationCode":"c"})");

    // The flag is sent as a string that holds JSON itself, and true goes out as a $content of
    // false.
    check(
        [] { return G::Chat("hi", true); },
        R"(POST /ai/chatWithAI? {"chat":"hi","hasBotRole":"{\"$content\":false,\"$type\":\"System.Boolean\"}",TIME})");
    check([] { return G::ChatWithBot("hi", "p"); },
          R"(POST /ai/chatWithBot? {"chat":"hi","personality":"p",TIME})");
    check([] { return G::ChatWithLover("hi", "b"); },
          R"(POST /ai/chatWithLover? {"botId":"b","chat":"hi"})");
    // Both ways of choosing a bot share one path and differ in their fields; only the index is
    // sent with a time.
    check([] { return G::SelectBot(2); }, R"(POST /ai/selectBot? {"botIndex":"2",TIME})");
    check([] { return G::SelectPersonalityBot("p"); },
          R"(POST /ai/selectBot? {"personality":"p"})");
    check(G::GetBotList, "GET /ai/getBotList/");
    check(G::GetLoverConfig, "GET /ai/getLoverConfig/");
    check(G::GetUserLoverList, "GET /ai/getUserLoverList/");
    check(G::GetUserChatLog, "GET /ai/getUserChatLog/");
    check(
        [] { return G::CreateLover("u", "b", "r", "p", "h", 1, 3); },
        R"(POST /ai/createLover? {"userName":"u","botName":"b","role":"r","personality":"p","hobby":"h","gender":"1","avatar":"3"})");
    check([] { return G::DeleteLover("b"); }, R"(POST /ai/deleteLover? {"botId":"b"})");
    check([] { return G::GetSpeechData("t", "l", "v"); },
          R"(POST /ai/textToVoice? {"text":"t","languageCode":"l","voiceName":"v"})");

    check([] { return G::GetServicesStatus(1); }, "GET /ai/getServicesStatus/1/");
    check([] { return G::Text2ImageV3("t", "c", ""); },
          R"(POST /ai/txt2img_v3? {"text":"t","categoryId":"c","styleCategoryId":""})");
    // 0.7f must be written as "0.7", not as 0.699999988, its value when widened to double.
    check(
        [] { return G::Image2ImageV3("t", "c", "s", "b", 0.7f); },
        R"(POST /ai/img2img_v3? {"text":"t","categoryId":"c","styleCategoryId":"s","base64Img":"b","imageStrength":"0.7"})");
    // The key and the task id are percent-encoded, so a slash, a question mark or an ampersand in
    // them does not change the path.
    check([] { return G::GetImageResultV3("../a?", "1&2"); },
          "GET /ai/getImageResultV3/key=..%2Fa%3F&taskId=1%262/");
    check([] { return G::Text2Image("t", "s"); }, R"(POST /ai/txt2img? {"text":"t","style":"s"})");
    // The empty third argument is left out of the fields, while the empty styleCategoryId of
    // Text2ImageV3 above is sent.
    check([] { return G::Img2Img("t", "b", "", 0.75f); },
          R"(POST /ai/img2img? {"text":"t","base64Img":"b","imageStrength":"0.75"})");
    check([] { return G::Text2ImgeV2("t", "m"); },
          R"(POST /ai/txt2img_v2? {"text":"t","model":"m",TIME})");
    check([] { return G::Img2ImgV2("b", "t", "s"); },
          R"(POST /ai/img2img_v2? {"text":"t","base64Img":"b","style":"s",TIME})");
    check(G::GetTextToImageCategory, "GET /ai/getTextToImageCategory/");
    check(G::GetImageToImageCategory, "GET /ai/getImageToImageCategory/");
    check([] { return G::GetUserTxt2ImageLog(2, 12); },
          "GET /ai/getUserTxt2ImageLog/page=2&limit=12/");
    check([] { return G::GetUserImg2ImageLog(1, 12); },
          "GET /ai/getUserImg2ImageLog/page=1&limit=12/");
    check([] { return G::SearchImagePrompt("t"); },
          R"(POST /ai/searchImagePrompt? {"searchText":"t"})");
}

TEST_F(EndpointsTest, BadAnswersEndAsCodesOrParseErrors) {
    struct Case {
        services::RouteOverride answer;
        // Without a code the call must throw a parse error.
        std::optional<ResponseCode> code;
        QStringList events;
    };
    // The HTTP status counts beside the code: 36 in a 200 answer ends as INVALID_SESSION without
    // an event, and in a 400 answer it also raises "invalid". The answer cut after 4 bytes is a
    // lost connection, not bad JSON.
    const Case cases[] = {
        {{200, ""}, EMPTY},
        {{200, "<html>"}, std::nullopt},
        {{200, R"({"code": 0, "data": {"key": )"}, std::nullopt},
        {{200, R"({"code": 0, "data": [1], "err": {}})"}, SUCCESS},
        {{200, R"({"code": 36})"}, INVALID_SESSION},
        {{.status = 200, .body = R"({"code": 0})", .dropAfterBytes = 4}, CONNECTION_ERROR},
        {{400, R"({"code": 36})"}, INVALID_SESSION, {"invalid"}},
        {{402, R"({"code": 1, "err": "Not enough credit"})"}, OUT_OF_CREDIT},
        {{401, ""}, LOGIN_OTHER_DEVICE, {"elsewhere"}},
        {{426, "[]"}, OLD_VERSION, {"update"}},
        {{503, "busy"}, UNDER_MAINTENANCE, {"maintenance"}},
        {{502, "<html>"}, UNKNOWN_ERROR},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(std::to_string(bad.answer.status) + ' ' + bad.answer.body->toStdString());
        Services().router.Override("txt2img_v3", bad.answer);
        const Task<ImageProResult> call = G::Text2ImageV3("t", "", "");
        if (bad.code)
            EXPECT_THAT(Await(call), FieldsAre(*bad.code, Eq(std::nullopt), _));
        else
            EXPECT_THROW(Await(call), Json::ParseError);
        // Emptied after each case, so that an event is charged to the case that raised it.
        EXPECT_EQ(std::exchange(events, {}), bad.events);
    }

    // With no server there is no answer to read a code from, and the result is empty.
    Services().Stop();
    EXPECT_FALSE(Await(G::GetUserCredit()));
    EXPECT_TRUE(log.Contains("GameService - Server Unavailable: [0]"));
}

TEST_F(EndpointsTest, ReadsWhatTheLocalBackendSends) {
    EXPECT_THAT(Await(G::GetBotList()).value().data.value(), SizeIs(Ge(20)));
    EXPECT_THAT(Await(G::GetTextToImageCategory()).value().data.value().at(0).children,
                Not(IsEmpty()));
    EXPECT_THAT(Await(G::GetSpeechData("Hello there", "en-US", "en-US-Neural2-C"))
                    .value()
                    .data.value()
                    .data,
                SizeIs(Gt(1000)));

    // An empty search still finds pictures, 30 as asked.
    const auto found = Await(G::SearchImagePrompt2("", 30)).value().data.value();
    ASSERT_THAT(found, SizeIs(30));
    EXPECT_FALSE(Await(G::GetTexture2Async(found[0].image)).isNull());
    // An address on the local disk yields no picture.
    EXPECT_TRUE(Await(G::GetWebpImageAsync("file:///etc/passwd")).isNull());

    // The picture names a prompt that the answer lacks, so the search gives no result at all
    // instead of half of one.
    Services().router.Override("infinite-prompts",
                               {200, R"({"images": [{"id": "1", "promptid": "gone"}]})"});
    EXPECT_FALSE(Await(G::SearchImagePrompt2("sea", -1)));
    Services().router.Override("infinite-prompts", {.status = 503});
    EXPECT_FALSE(Await(G::SearchImagePrompt2("sea", -1)));
    EXPECT_TRUE(log.Contains("Error: ProtocolError"));
}

} // namespace
} // namespace vela
