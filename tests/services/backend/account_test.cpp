/*
 * Exercises the accounts of the AI backend through its HTTP calls: login and sessions, refusals,
 * credits, rewarded ads and plans. A refusal is checked both by its HTTP status and by the code in
 * its JSON body, since clients can see either. The tests count on a new account holding 10
 * credits, and on the services' own clock, which they move to let tokens expire and days pass.
 */
#include "tests/services/backend/backend_test.h"

#include <future>

namespace zemko::services {
namespace {

using namespace std::chrono_literals;
using AiAccount = BackendTest;

TEST_F(AiAccount, ANewLoginReplacesTheSession) {
    const Answer first = Post("/ai/login?", "deviceID=one");
    EXPECT_EQ(first["user"]["userID"], "ann");
    EXPECT_EQ(first["user"]["tokenCredits"], 10);
    // The duration is in milliseconds: one hour, give or take a minute.
    EXPECT_NEAR(first["tokenDuration"].toDouble(), 3'600'000, 60'000);
    const QByteArray ping = "sessionId=" + first["user"]["sessionId"].toString().toUtf8();
    EXPECT_EQ(Post("/ai/ping?", ping)["code"], 0);

    const Answer second = Post("/ai/login?", "deviceID=two");
    EXPECT_EQ(services->realtime.Get("sessionID/ann"), second["user"]["sessionId"]);
    // The first session's ping, accepted before, is refused once the second login has taken its
    // place.
    EXPECT_EQ(Post("/ai/ping?", ping).status, 400);
    EXPECT_EQ(Post("/ai/ping?", ping)["code"], 36);
}

TEST_F(AiAccount, RefusalsAreHttpErrorsWithACode) {
    const auto expect = [&](int status, int code) {
        const Answer answer = Post("/ai/refresh-token?");
        EXPECT_EQ(answer.status, status);
        EXPECT_EQ(answer["code"], code);
        EXPECT_NE(answer["err"].toString(), "");
    };
    // Two hours outlast the token's one hour. Expiry has its own code, 35, while a damaged or
    // empty token gets 500.
    services->clock.Advance(2h);
    expect(401, 35);
    token += 'x';
    expect(401, 500);
    token.clear();
    expect(401, 500);
    Restart({{"minimumVersion", 2}});
    expect(426, 426);
    Restart({{"maintenance", true}});
    expect(503, 503);

    Restart({{"pictureMaintenance", true}});
    // Maintenance of pictures alone is reported in the body of a normal answer, not as an HTTP
    // error.
    EXPECT_EQ(Get("/ai/getServicesStatus/1/").status, 200);
    EXPECT_EQ(Get("/ai/getServicesStatus/1/")["code"], 503);
}

TEST_F(AiAccount, BadInputIsRefusedAndCostsNothing) {
    // A valid picture, so that the strength case can fail only by its strength.
    const QString picture = Base64(Filled(Qt::red));
    const std::pair<const char*, Answer> cases[] = {
        {"no form", Post("/ai/chatWithAI?")},
        {"wrong key", Post("/ai/chatWithAI?", Enciphered(R"({"chat":"hi"})", "another key"))},
        {"broken Base64", Post("/ai/chatWithAI?", "data=***&enc=1")},
        {"broken JSON", Post("/ai/chatWithAI?", Enciphered("{"))},
        {"missing field", Act("chatWithAI")},
        {"unknown bot", Act("chatWithBot", {{"chat", "hi"}, {"personality", "Nobody"}})},
        {"bot index", Act("selectBot", {{"botIndex", "24"}})},
        {"no picture", Act("img2img_v3", {{"text", ""}, {"base64Img", "aGk="}})},
        {"strength",
         Act("img2img_v3", {{"text", ""}, {"base64Img", picture}, {"imageStrength", "2"}})},
        {"unknown game", Act("playGame", {{"gameId", "chess"}})},
        {"no questions", Act("generateQuizData", {{"number", "0"}})},
        {"page size", Get("/ai/getUserTxt2ImageLog/page=1&limit=0/")},
        {"unknown plan", Post("/ai/test-store/subscription", "plan=4")},
    };
    for (const auto& [name, answer] : cases) {
        EXPECT_EQ(answer.status / 100, 4) << name;
        EXPECT_EQ(answer["code"], 500) << name;
    }
    // Still the starting balance, so none of the refused calls was charged.
    EXPECT_EQ(Credits(), 10);
}

TEST_F(AiAccount, ParallelRequestsNeverOverdraw) {
    std::vector<std::future<Answer>> chats;
    for (int chat = 0; chat < 25; ++chat)
        chats.push_back(std::async(std::launch::async, [&] {
            return Act("chatWithAI", {{"chat", "Hi"}});
        }));
    int refused = 0;
    for (auto& chat : chats)
        refused += chat.get().body.contains("Not enough credit");
    // A chat costs one credit: 10 of the 25 are paid for and 15 refused.
    EXPECT_EQ(refused, 15);
    EXPECT_EQ(Act("txt2img_v3", {{"text", "sea"}})["code"], 1);
    EXPECT_EQ(Act("playGame", {{"gameId", "ai_quiz"}})["code"], 1);
    Restart();
    // The balance is read again after a restart, which shows that the spending was stored and did
    // not go below zero.
    EXPECT_EQ(Credits(), 0);
}

TEST_F(AiAccount, TwentyAdsADayAreRewarded) {
    // Starting at noon keeps all the ads within one day. The new sign-in follows the jump of the
    // clock, as tokens last only an hour.
    services->clock.SetNow(QDateTime({2030, 1, 1}, {12, 0}, Qt::UTC));
    SignIn("ann");
    for (int ad = 0; ad < 20; ++ad)
        ASSERT_EQ(Act("watchAdsDone")["code"], 0);
    EXPECT_NE(Act("watchAdsDone")["code"], 0);
    // Twenty ads at 3 credits each on top of the first 10; the refused one adds nothing.
    EXPECT_EQ(Credits(), 70);
    EXPECT_EQ(Post("/ai/login?")["user"]["countAds"], 20);

    services->clock.Advance(24h);
    SignIn("ann");
    EXPECT_EQ(Post("/ai/login?")["user"]["countAds"], 0);
}

TEST_F(AiAccount, APlanFillsTheBalanceOnce) {
    Post("/ai/test-store/subscription", "plan=1");
    Act("chatWithAI", {{"chat", "Hi"}});
    Post("/ai/test-store/subscription", "plan=1");
    const QJsonValue info = Data("getUserInfo");
    EXPECT_EQ(info["isSubscription"], true);
    EXPECT_EQ(info["subscriptionPlan"], 1);
    // The plan brings the balance to 6000 and the chat takes one. Ordering the same plan again
    // does not refill it.
    EXPECT_EQ(info["tokenCredits"], 5999);
    // A plan of -1 ends the subscription.
    EXPECT_EQ(Post("/ai/test-store/subscription", "plan=-1")["data"]["isSubscription"], false);
}

} // namespace
} // namespace zemko::services
