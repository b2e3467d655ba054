/*
 * Holds plain value types for answer data, with no logic beyond a few read-only accessors. Small
 * records nest in larger payloads, such as a last attacker in a building and buildings in an
 * attack result, so each type stands above those that hold it. After each struct,
 * BOOST_DESCRIBE_STRUCT lists its fields for code that walks members by name; the empty
 * parentheses mean that no base is described. The aliases at the end wrap payloads in Result,
 * while two structs carry a response code of their own.
 */
#pragma once

// What the backend answers to the actions of the building game that ran on it before the app.

#include "app/backend/client/account_answers.h"
#include "app/backend/client/chat_answers.h"

namespace vela {

struct BuildingConfigData {
    int buildingId = 0;
    int buyPrice = 0;
    std::vector<int> upgradePrices;
};
// A field added to the struct has to be added here too: reflection sees only the listed names, and
// the compiler does not report one left out.
BOOST_DESCRIBE_STRUCT(BuildingConfigData, (), (buildingId, buyPrice, upgradePrices))

struct LocationConfigResultData {
    int locationId = 0;
    std::vector<BuildingConfigData> configs;
};
BOOST_DESCRIBE_STRUCT(LocationConfigResultData, (), (locationId, configs))

struct LastAttackerInfo {
    QString userID;
    QString name;
    QString avatar;
    // A default QDateTime is invalid, so a building that was given no attacker has empty strings
    // here and a time whose isValid() is false.
    QDateTime time;
};
BOOST_DESCRIBE_STRUCT(LastAttackerInfo, (), (userID, name, avatar, time))

struct UserBuildingData {
    // Returns a reference into this object, so a caller that outlives the building needs a copy.
    const QString& UserID() const { return userID; }
    int BuildingId() const { return buildingId; }
    int LocationId() const { return locationId; }
    int BuildingLevel() const { return buildingLevel; }
    int BuildingStatus() const { return buildingStatus; }
    const LastAttackerInfo& LastAttacker() const { return lastAttacker; }

    // The fields are public beside their accessors because the description below, written outside
    // the struct, can name public members only.
    QString userID;
    int buildingId = 0;
    int locationId = 0;
    int buildingLevel = 0;
    int buildingStatus = 0;
    LastAttackerInfo lastAttacker;
};
BOOST_DESCRIBE_STRUCT(UserBuildingData, (),
                      (userID, buildingId, locationId, buildingLevel, buildingStatus, lastAttacker))

struct AttackResultData {
    game_service::UserData userInfo;
    std::vector<UserBuildingData> buildingInfo;
};
BOOST_DESCRIBE_STRUCT(AttackResultData, (), (userInfo, buildingInfo))

struct AttackingActionResultData {
    // Starts as false, whereas the response codes below start as SUCCESS: an answer that fills in
    // nothing reads as no success and 0 money.
    bool success = false;
    int attackWinMoney = 0;
};
BOOST_DESCRIBE_STRUCT(AttackingActionResultData, (), (success, attackWinMoney))

struct BuildingActionLog {
    int action = 0;
    QString actorUserId;
    QString actorUserName;
    QString actorUserAvatar;
    QDateTime actionTime;
    int actionMoney = 0;
    QString actionData;
};
BOOST_DESCRIBE_STRUCT(BuildingActionLog, (),
                      (action, actorUserId, actorUserName, actorUserAvatar, actionTime, actionMoney,
                       actionData))

struct BuilingLogResultData {
    QString userID;
    int locationId = 0;
    std::vector<BuildingActionLog> buildingInfo;
};
// Not the payload of BuilingLogResult, whose data is the bare vector of entries without the user
// and location.
BOOST_DESCRIBE_STRUCT(BuilingLogResultData, (), (userID, locationId, buildingInfo))

struct UserFriendRequest {
    QString userID;
    int level = 0;
    int exp = 0;
    QString avatar;
    QString name;
};
BOOST_DESCRIBE_STRUCT(UserFriendRequest, (), (userID, level, exp, avatar, name))

struct UserFriendRequestResultData {
    // Both lists hold the same type, so only the list an entry sits in tells a request from a
    // suggestion.
    std::vector<UserFriendRequest> friendRequest;
    std::vector<UserFriendRequest> suggestedFrriends;
};
// Names are recorded exactly as spelled, so respelling a field also changes the name that
// reflecting code sees.
BOOST_DESCRIBE_STRUCT(UserFriendRequestResultData, (), (friendRequest, suggestedFrriends))

struct LeaderBoardRecordData {
    QString userID;
    int userLocationId = 0;
    QString userName;
    int userLevel = 0;
    int money = 0;
    int rank = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderBoardRecordData, (),
                      (userID, userLocationId, userName, userLevel, money, rank))

struct LeaderboardResultData {
    std::vector<LeaderBoardRecordData> docs;
    int page = 0;
    // False by default, so a loop that asks for pages while this is set ends on an unfilled
    // answer.
    bool hasNextPage = false;
    int limit = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardResultData, (), (docs, page, hasNextPage, limit))

struct SimpleResponse {
    // Reads as success until overwritten, so a default-constructed value does not prove that an
    // answer came.
    ResponseCode code = ResponseCode::SUCCESS;
    QString err;
};
BOOST_DESCRIBE_STRUCT(SimpleResponse, (), (code, err))

struct NewGameBoardResultData {
    QString gameId;
    std::vector<int> initBoard;
};
BOOST_DESCRIBE_STRUCT(NewGameBoardResultData, (), (gameId, initBoard))

struct NewGameBoardResult {
    ResponseCode code = ResponseCode::SUCCESS;
    NewGameBoardResultData board;
};
BOOST_DESCRIBE_STRUCT(NewGameBoardResult, (), (code, board))

struct SelectCaseResultData {
    int caseMoney = 0;
    int item = 0;
};
BOOST_DESCRIBE_STRUCT(SelectCaseResultData, (), (caseMoney, item))

struct EmojiRewardData {
    QString emojiID;
    int igcReplace = 0;
};
BOOST_DESCRIBE_STRUCT(EmojiRewardData, (), (emojiID, igcReplace))

struct ConvertInfo {
    int itemId = 0;
    int quantity = 0;
};
BOOST_DESCRIBE_STRUCT(ConvertInfo, (), (itemId, quantity))

struct BanReason {
    // A number here, while the err of SimpleResponse is text.
    int err = 0;
};
BOOST_DESCRIBE_STRUCT(BanReason, (), (err))

struct UserInfoUserData {
    QString name;
    QString email;
    int htd = 0;
    int cgc = 0;
    int igc = 0;
    int heroExp = 0;
    int accountType = 0;
    int currentMedal = 0;
    int level = 0;
    int experience = 0;
    QString userID;
};
BOOST_DESCRIBE_STRUCT(UserInfoUserData, (),
                      (name, email, htd, cgc, igc, heroExp, accountType, currentMedal, level,
                       experience, userID))

namespace game_service {

struct UserInventory {
    const QString& UserId() const { return userID; }
    int Live() const { return live; }
    int StarPoint() const { return starPoint; }
    int Money() const { return money; }

    QString userID;
    int live = 0;
    int starPoint = 0;
    int money = 0;
};
// Has to stay inside game_service, because Boost.Describe finds a description by
// argument-dependent lookup in the type's own namespace.
BOOST_DESCRIBE_STRUCT(UserInventory, (), (userID, live, starPoint, money))

} // namespace game_service

using LocationConfigResult = Result<LocationConfigResultData>;
using UserBuildingResult = Result<std::vector<UserBuildingData>>;
using AttackingResult = Result<AttackResultData>;
using AttackingActionResult = Result<AttackingActionResultData>;
using BuilingLogResult = Result<std::vector<BuildingActionLog>>;
using UserFriendRequestResult = Result<UserFriendRequestResultData>;
using LeaderboardResult = Result<LeaderboardResultData>;
using SelectCaseResult = Result<SelectCaseResultData>;
using EmojiRewardResult = Result<EmojiRewardData>;
using ConvertData = Result<ConvertInfo>;

} // namespace vela
