/*
 * Checks how GameService opens, keeps and ends a backend session, against a router whose answers a
 * test can script. A test sets an override or moves a clock first, then makes the call, then looks
 * at the returned code, the number of requests, the events or the log. The tests begin with a
 * session already open, and the profile, token and session id are static state that a later login
 * overwrites.
 */
#include "app/backend/manager/game_manager.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/profile/user_property.h"
#include "framework/core/settings/global_config.h"
#include "tests/app/backend/backend_test.h"

namespace vela {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using enum ResponseCode;
using SessionTest = BackendTest;

TEST_F(SessionTest, LoginFillsTheProfileAndNeverKeepsTheLastAccountsCap) {
    EXPECT_EQ(UserProperty::UserId(), userId);
    EXPECT_EQ(TokenCredit::Value(), 10);

    // The cap of 6000 differs from the 5000 credits on purpose, so that a cap merely copied from
    // the balance would fail.
    Services().router.Override("/ai/login", {.body = R"({"code": "SUCCESS", "user": {"userID": ")" +
                                                     userId.toUtf8() + R"(",
        "isSubscription": true, "subscriptionPlan": 1, "tokenCredits": 5000, "avatar": 3}})",
                                             .times = 1});
    Login();
    EXPECT_EQ(UserProperty::IsSubcription(), 1);
    EXPECT_EQ(GameManager::Ins().MaxCredit, 6000);
    EXPECT_EQ(TokenCredit::Value(), 5000);

    // The override was good for one request, so this login gets the router's usual answer, and the
    // cap must fall from 6000 back to 10.
    Login();
    EXPECT_EQ(UserProperty::IsSubcription(), 0);
    EXPECT_EQ(GameManager::Ins().MaxCredit, 10);
}

TEST_F(SessionTest, ALoginWithoutAUserIsNoSuccess) {
    const QString session = GameService::SessionId();
    // A code of 0 without a user becomes UNKNOWN_ERROR under both HTTP statuses, while 29 comes
    // through as BANNED.
    const std::tuple<int, const char*, ResponseCode> cases[] = {
        {200, R"({"code": 0})", UNKNOWN_ERROR},
        {500, R"({"code": 0})", UNKNOWN_ERROR},
        {200, R"({"code": 29})", BANNED}};
    for (const auto& [status, body, code] : cases) {
        Services().router.Override("/ai/login", {status, body});
        EXPECT_EQ(Login().code, code) << body;
    }
    EXPECT_EQ(GameService::SessionId(), session);
    EXPECT_TRUE(log.Contains("Login Failed with Code BANNED"));
}

TEST_F(SessionTest, ATokenThatExpiresMidCallIsRefreshedAndTheCallRepeated) {
    Services().clock.Advance(2h);

    EXPECT_EQ(Await(GameService::GetUserCredit()).value().data, 10);
    // One request is refused and one is the repeat, with a single refresh to pay for it.
    EXPECT_EQ(Count("getUserCredit"), 2u);
    EXPECT_EQ(Count("refresh-token"), 1u);
}

TEST_F(SessionTest, TheRepeatAndTheRefreshHappenOnceAtMost) {
    const services::RouteOverride expired{401, R"({"code": 35})"};
    Services().router.Override("watchAdsDone", expired);
    EXPECT_EQ(Await(GameService::WatchAdsDone()).code, TOKEN_EXPIRED);
    // Here the refresh works but the repeat is refused too, and that second refusal goes to the
    // caller instead of starting another round.
    EXPECT_EQ(Count("watchAdsDone"), 2u);

    Services().router.ClearRequests();
    Services().router.Override("refresh-token", expired);
    EXPECT_EQ(Await(GameService::WatchAdsDone()).code, TOKEN_EXPIRED);
    // The sum is one call and one refresh: when the refresh itself is refused, the call is not
    // repeated.
    EXPECT_EQ(Count("watchAdsDone") + Count("refresh-token"), 2u);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SessionTest, ASecondSignInEndsTheFirstSession) {
    Login();
    Advance(1);
    EXPECT_THAT(events, IsEmpty());

    // The request is built by hand because GameService::Login would replace the session that this
    // test wants to see ended.
    HttpRequest otherDevice =
        HttpRequest::PostForm(GameServiceAPI::GetURL("login"), {{"deviceID", "other"}});
    GameServiceAPI::AppendHeader(otherDevice);
    ASSERT_EQ(Await(Fetch(otherDevice)).status, 200);

    ASSERT_TRUE(Eventually([&] { return !events.isEmpty(); }));
    EXPECT_EQ(events.first(), "invalid");
}

TEST_F(SessionTest, ThePingRunsOnlyDuringASession) {
    Advance(61);
    EXPECT_EQ(Count("/ai/ping"), 2u);

    // This login is left unawaited so that the logout overtakes it; its answer must neither
    // restore the session nor start the ping again.
    const Task<LoginResult> overtaken = GameService::Login(GameService::AuthToken());
    GameService::OnLogout();
    Advance(61);
    EXPECT_EQ(Count("/ai/ping"), 2u);
    EXPECT_FALSE(overtaken.IsFinished());
    EXPECT_EQ(GameService::AuthToken() + GameService::SessionId(), "");

    Login();
    EXPECT_TRUE(Eventually([&] { return Count("/ai/ping") == 3; }));
}

TEST_F(SessionTest, TheRequestLogHoldsNeitherTokenNorSession) {
    const ProfileConfig logging = Json::Deserialize<ProfileConfig>(R"({"logRestApi": true})");
    // The config holds a plain pointer to a local, so it has to be cleared before the test
    // returns.
    GlobalConfig::Ins().SelectedProfile = &logging;
    Login();
    Await(GameService::Ping());
    GlobalConfig::Ins().SelectedProfile = nullptr;

    // This proves that the logging was on; with an empty log the two checks below would mean
    // nothing.
    EXPECT_TRUE(log.Contains("GameService - POST-res - /login - {"));
    EXPECT_FALSE(log.Contains(GameService::SessionId()));
    EXPECT_FALSE(log.Contains(GameService::AuthToken()));
}

} // namespace
} // namespace vela
