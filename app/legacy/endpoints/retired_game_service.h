#pragma once

#include "app/backend/client/game_service.h"
#include "app/legacy/endpoints/retired_answers.h"

namespace vela {

/// The building game's actions on the backend, which the app never calls. They go through the
/// backend client's transport: after a backend error, which is logged, a GET gives none and a POST
/// a record with the error's code and message.
class RetiredGameService {
public:
    template <class T>
    using Answer = Task<std::optional<T>>;

    /// Also kept in LocationConfig().
    static Answer<LocationConfigResultData> GetCurrentLocationConfig(int locationId);
    static Answer<std::vector<UserBuildingData>> GetUserBuilding();
    static Task<ResponeResult> UpdateBuilding(int action, int locationId, int buildingId);
    /// Without the victim when it is empty.
    static Task<AttackingResult> SearchAttackOtherBuilding(const QString& gameId,
                                                           const QString& victimUserId);
    static Task<AttackingActionResult> AttackOtherBuilding(const QString& victimUserId,
                                                           int locationId, int buildingId);
    static Task<AttackingResult> SearchStealOtherBuilding(const QString& gameId);
    static Task<AttackingActionResult>
    StealOtherBuilding(const QString& victimUserId, const QString& gameId, int attackLocationId);
    static Answer<BuilingLogResult> GetUserBuildingLogs();
    static Answer<BuilingLogResult> GetUserRevengeList();
    static Answer<UserFriendRequestResult> GetUserFriendRequest(int page, int limit);
    static Answer<LeaderboardResult> GetGlobalLeaderBoard(int page, int limit);
    static Answer<LeaderboardResult> GetFriendLeaderBoard(int page, int limit);
    static Task<SimpleResponse> RequestAddFriend(const QString& friendID, bool isSuggested);
    static Task<SimpleResponse> AcceptFriendRequest(const QString& friendID);
    static Task<SimpleResponse> RemoveFriendRequest(const QString& friendID);

    // The game's state, which nothing but GetCurrentLocationConfig() writes.
    static std::optional<LocationConfigResultData>& LocationConfig();
    static std::optional<NewGameBoardResult>& CurrentBoard();
    static std::optional<ResponeResult>& CurrentBankOffer();
    static std::optional<ResponeResult>& CurrentEndResult();
    static std::vector<UserBuildingData>& UserBuildingDatas();
    static std::optional<game_service::UserInventory>& UserInventory();
    static std::optional<UserInfoUserData>& UserInfoData();
};

} // namespace vela
