/*
 * Builds the requests of a building game and hands them to the backend client as awaitable tasks.
 * Reads go through Get, which passes the answer on whole, or DataOf, which also checks its code
 * and unwraps the data. Changes and searches go through Post, which encrypts the fields and turns
 * a backend exception into an ordinary record. The accessors at the end give references into one
 * shared State, of which GetCurrentLocationConfig fills a part.
 */
#include "app/legacy/endpoints/retired_game_service.h"

namespace vela {
namespace {

using G = RetiredGameService;

// The accessors return references to these fields, not copies, so an assignment through one is
// seen by the next caller. GetUserBuilding leaves userBuildingDatas as it is and gives its list to
// its caller alone.
struct State : Service<State> {
    std::optional<LocationConfigResultData> locationConfig;
    std::optional<NewGameBoardResult> currentBoard;
    std::optional<ResponeResult> currentBankOffer;
    std::optional<ResponeResult> currentEndResult;
    std::vector<UserBuildingData> userBuildingDatas;
    std::optional<game_service::UserInventory> userInventory;
    std::optional<UserInfoUserData> userInfoData;
};

/// The data of a successful answer; none after a backend error or another code.
template <class Data>
Task<std::optional<Data>> DataOf(QString action, PairList items = {}) {
    // Two failures meet here: OrNone gives an empty answer after a backend error, and an answer
    // that did arrive may carry a code other than SUCCESS. Both become nullopt, so callers cannot
    // tell them apart.
    const auto answer =
        co_await GameServiceAPI::OrNone(GameServiceAPI::Get<Result<Data>>(action, items));
    if (!answer || answer->code != ResponseCode::SUCCESS)
        co_return std::nullopt;
    co_return answer->data;
}

// Unlike DataOf, passes the answer on without looking at a response code. The parameters are taken
// by value because the coroutine may resume after the caller's temporaries are gone.
template <class T>
Task<std::optional<T>> Get(QString action, PairList items = {}) {
    co_return co_await GameServiceAPI::OrNone(GameServiceAPI::Get<T>(action, items));
}

// T must be default-constructible and have the members code and err, since a failure is reported
// through them.
template <class T>
Task<T> Post(QString action, PairList fields) {
    try {
        // The await has to stay inside the try: returning the task unawaited would let its
        // exception pass this handler. Exceptions of other types still reach the caller.
        co_return co_await GameServiceAPI::Post<T>(action, GameService::EncryptedForm(fields));
    } catch (const GameServiceException& error) {
        GameServiceAPI::LogError(error.Message());
        T failed;
        failed.code = error.code;
        failed.err = error.Message();
        co_return failed;
    }
}

} // namespace

G::Answer<LocationConfigResultData> G::GetCurrentLocationConfig(int locationId) {
    auto config = co_await DataOf<LocationConfigResultData>("getLocationConfig/" +
                                                            QString::number(locationId));
    // A failed request keeps the earlier configuration: if location 3 was loaded and the request
    // for 4 fails, the caller gets none while LocationConfig() still holds 3.
    if (config)
        LocationConfig() = config;
    co_return config;
}

G::Answer<std::vector<UserBuildingData>> G::GetUserBuilding() {
    return DataOf<std::vector<UserBuildingData>>("getUserBuilding");
}

Task<ResponeResult> G::UpdateBuilding(int action, int locationId, int buildingId) {
    // The three arguments are all ints and the form lists them in another order than the
    // signature, so a swapped pair compiles unnoticed.
    return Post<ResponeResult>("updateBuilding",
                               {"locationId", locationId, "buildingId", buildingId, "action",
                                action, "requestTime", GameService::RequestTime()});
}

Task<AttackingResult> G::SearchAttackOtherBuilding(const QString& gameId,
                                                   const QString& victimUserId) {
    // Names and values alternate in one flat list, so additions come in pairs. With an empty
    // victimUserId the list ends with four entries, otherwise with six.
    PairList fields{"gameId", gameId};
    if (!victimUserId.isEmpty())
        fields.insert(fields.end(), {"victimUserId", victimUserId});
    fields.insert(fields.end(), {"requestTime", GameService::RequestTime()});
    return Post<AttackingResult>("searchAttackOtherBuilding", fields);
}

Task<AttackingActionResult> G::AttackOtherBuilding(const QString& victimUserId, int locationId,
                                                   int buildingId) {
    return Post<AttackingActionResult>("attackOtherBuilding",
                                       {"attackLocationId", locationId, "attackBuildingId",
                                        buildingId, "victimUserId", victimUserId, "requestTime",
                                        GameService::RequestTime()});
}

Task<AttackingResult> G::SearchStealOtherBuilding(const QString& gameId) {
    return Post<AttackingResult>("searchStealOtherBuilding",
                                 {"gameId", gameId, "requestTime", GameService::RequestTime()});
}

// The victim comes before the game here, while SearchAttackOtherBuilding takes the game first.
// Both are strings, so the compiler does not catch a swap.
Task<AttackingActionResult> G::StealOtherBuilding(const QString& victimUserId,
                                                  const QString& gameId, int attackLocationId) {
    return Post<AttackingActionResult>(
        "stealOtherBuilding", {"gameId", gameId, "victimUserId", victimUserId, "attackLocationId",
                               attackLocationId, "requestTime", GameService::RequestTime()});
}

G::Answer<BuilingLogResult> G::GetUserBuildingLogs() {
    return Get<BuilingLogResult>("getBuildingLogs");
}

G::Answer<BuilingLogResult> G::GetUserRevengeList() {
    return Get<BuilingLogResult>("getUserRevengeableList");
}

G::Answer<UserFriendRequestResult> G::GetUserFriendRequest(int page, int limit) {
    return Get<UserFriendRequestResult>("getFriendRequest", {"page", page, "limit", limit});
}

G::Answer<LeaderboardResult> G::GetGlobalLeaderBoard(int page, int limit) {
    return Get<LeaderboardResult>("getGlobalLeaderBoard", {"page", page, "limit", limit});
}

G::Answer<LeaderboardResult> G::GetFriendLeaderBoard(int page, int limit) {
    return Get<LeaderboardResult>("getFriendLeaderBoard", {"page", page, "limit", limit});
}

Task<SimpleResponse> G::RequestAddFriend(const QString& friendID, bool isSuggested) {
    return Post<SimpleResponse>("requestAddFriend",
                                {"friendID", friendID, "isSuggested", isSuggested, "requestTime",
                                 GameService::RequestTime()});
}

Task<SimpleResponse> G::AcceptFriendRequest(const QString& friendID) {
    return Post<SimpleResponse>("acceptFriendRequest",
                                {"friendID", friendID, "requestTime", GameService::RequestTime()});
}

Task<SimpleResponse> G::RemoveFriendRequest(const QString& friendID) {
    return Post<SimpleResponse>("removeFriendRequest",
                                {"friendID", friendID, "requestTime", GameService::RequestTime()});
}

std::optional<LocationConfigResultData>& G::LocationConfig() {
    return State::Ins().locationConfig;
}

std::optional<NewGameBoardResult>& G::CurrentBoard() {
    return State::Ins().currentBoard;
}

std::optional<ResponeResult>& G::CurrentBankOffer() {
    return State::Ins().currentBankOffer;
}

std::optional<ResponeResult>& G::CurrentEndResult() {
    return State::Ins().currentEndResult;
}

std::vector<UserBuildingData>& G::UserBuildingDatas() {
    return State::Ins().userBuildingDatas;
}

std::optional<game_service::UserInventory>& G::UserInventory() {
    return State::Ins().userInventory;
}

std::optional<UserInfoUserData>& G::UserInfoData() {
    return State::Ins().userInfoData;
}

} // namespace vela
