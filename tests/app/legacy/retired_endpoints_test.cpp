/*
 * Calls the methods of RetiredGameService and compares the request that reached the test router
 * with a one-line text form. Describe builds that text from the method, the target and the
 * deciphered form field, and the check lambda awaits a call, takes the newest request under /ai/
 * and matches it. The clock is pinned first, because the posted fields end with a request time.
 * The second test reads the decoded answers instead, then makes the whole /ai/ prefix fail to see
 * what state and message remain.
 */
#include "app/legacy/endpoints/retired_game_service.h"
#include "platform/base/xxtea.h"
#include "tests/app/backend/backend_test.h"

namespace vela {
namespace {

using namespace testing;
using RetiredEndpointsTest = BackendTest;
using R = RetiredGameService;

/// "POST /ai/action? {deciphered fields}"
QString Describe(const services::Request& request) {
    const QByteArray data = QByteArray::fromBase64(request.Form().value("data").toLatin1());
    // A POST target ends in "?", and its fields follow after a space. A GET is expected to end
    // with its path, so trimmed() takes off the space that would be left over.
    return (request.method + ' ' + request.target + ' ' +
            Xxtea::Decrypt(data, "Tq9!hW%3yL-eB^k").value())
        .trimmed();
}

TEST_F(RetiredEndpointsTest, EveryOperationSendsItsExactPathAndFields) {
    Clock::Ins().SetNow(QDateTime::fromSecsSinceEpoch(1700000000));
    // start is a lambda or the static method itself, so the call begins only inside check.
    // expected is a copy because replace() edits it in place.
    const auto check = [&](const auto& start, QString expected) {
        Await(start());
        // Earlier requests stay in the list, so only the last one belongs to the call just
        // awaited.
        const services::Request request = Services().router.Requests("/ai/").back();
        EXPECT_EQ(Describe(request), expected.replace("TIME", R"("requestTime":"1700000000")"));
        EXPECT_EQ(request.BearerToken(), GameService::AuthToken());
    };

    check([] { return R::GetCurrentLocationConfig(3); }, "GET /ai/getLocationConfig/3/");
    check(R::GetUserBuilding, "GET /ai/getUserBuilding/");
    // The action is the first argument but the last field before the time: (2, 3, 4) is sent as
    // location 3, building 4, action 2.
    check([] { return R::UpdateBuilding(2, 3, 4); },
          R"(POST /ai/updateBuilding? {"locationId":"3","buildingId":"4","action":"2",TIME})");
    check([] { return R::SearchAttackOtherBuilding("g", "v"); },
          R"(POST /ai/searchAttackOtherBuilding? {"gameId":"g","victimUserId":"v",TIME})");
    // An empty victim leaves the field out altogether instead of sending an empty string.
    check([] { return R::SearchAttackOtherBuilding("g", ""); },
          R"(POST /ai/searchAttackOtherBuilding? {"gameId":"g",TIME})");
    check(
        [] { return R::AttackOtherBuilding("v", 3, 4); },
        R"(POST /ai/attackOtherBuilding? {"attackLocationId":"3","attackBuildingId":"4","victimUserId":"v",TIME})");
    check([] { return R::SearchStealOtherBuilding("g"); },
          R"(POST /ai/searchStealOtherBuilding? {"gameId":"g",TIME})");
    check(
        [] { return R::StealOtherBuilding("v", "g", 3); },
        R"(POST /ai/stealOtherBuilding? {"gameId":"g","victimUserId":"v","attackLocationId":"3",TIME})");
    check(R::GetUserBuildingLogs, "GET /ai/getBuildingLogs/");
    check(R::GetUserRevengeList, "GET /ai/getUserRevengeableList/");
    check([] { return R::GetUserFriendRequest(1, 10); },
          "GET /ai/getFriendRequest/page=1&limit=10");
    check([] { return R::GetGlobalLeaderBoard(2, 20); },
          "GET /ai/getGlobalLeaderBoard/page=2&limit=20");
    check([] { return R::GetFriendLeaderBoard(1, 5); },
          "GET /ai/getFriendLeaderBoard/page=1&limit=5");
    check(
        [] { return R::RequestAddFriend("f", true); },
        R"(POST /ai/requestAddFriend? {"friendID":"f","isSuggested":"{\"$content\":true,\"$type\":\"System.Boolean\"}",TIME})");
    check([] { return R::AcceptFriendRequest("f"); },
          R"(POST /ai/acceptFriendRequest? {"friendID":"f",TIME})");
    check([] { return R::RemoveFriendRequest("f"); },
          R"(POST /ai/removeFriendRequest? {"friendID":"f",TIME})");
}

TEST_F(RetiredEndpointsTest, AnswersAreReadAndFailuresKeepTheirMessage) {
    const auto config = Await(R::GetCurrentLocationConfig(1));
    ASSERT_TRUE(config);
    EXPECT_THAT(config->configs.at(0).upgradePrices, ElementsAre(200, 400));
    EXPECT_EQ(R::LocationConfig()->locationId, 1);
    EXPECT_EQ(Await(R::GetGlobalLeaderBoard(1, 20))->data->docs.at(0).userName, "Robin");
    EXPECT_TRUE(Await(R::AttackOtherBuilding("rival", 1, 1)).data->success);

    // The status is a failure, yet the body still holds a code and a message for the client to
    // read.
    Services().router.Override("/ai/", {400, R"({"code": 1, "err": "No money"})"});
    EXPECT_FALSE(Await(R::GetUserBuilding()));
    EXPECT_FALSE(Await(R::GetCurrentLocationConfig(2)));
    // The failed fetch of location 2 must not replace or clear the config kept from location 1.
    EXPECT_EQ(R::LocationConfig()->locationId, 1);
    // This call returns a response even when it fails: code 1 reads as OUT_OF_CREDIT and err keeps
    // the server's text.
    const SimpleResponse refused = Await(R::AcceptFriendRequest("f"));
    EXPECT_EQ(refused.code, ResponseCode::OUT_OF_CREDIT);
    EXPECT_EQ(refused.err, "No money");
}

} // namespace
} // namespace vela
