/*
 * Plain structs make up the sections of the cloud document, and nest through maps keyed by id.
 * Each struct is followed by a Boost.Describe list of its members, through which generic code can
 * walk the fields by name. The initial values are what a new entry holds until its record fills it
 * in. Renaming a member therefore also changes the name it is stored under.
 */
#pragma once

#include "platform/base/json.h"
#include "platform/engine/clock.h"

/// The entries of the user's cloud document. A field's name is the name it is stored under, and the
/// record that owns an entry fills it with its real state.
namespace zemko {
inline namespace remotedata {

/// Entries by id. The database keys maps by text, so ids are stored in decimal.
template <class Entry>
using IdMap = std::map<int, Entry>;

struct RemoteArena {
    int Season = 0;
    // Starts at -1, so that 0 can be told from the untouched value.
    int LeagueClaim = -1;
    bool Premium = false;
    int Level = 0;
    int Exp = 0;
    // A default QDateTime is invalid, so check isValid() before comparing it with the current
    // time.
    QDateTime NextRefreshTime;
    QList<int> Claims;
    QList<int> PremiumClaims;
};
// A member missing from this list still compiles, but code that walks the description does not see
// it. Add each new field in both places.
BOOST_DESCRIBE_STRUCT(RemoteArena, (),
                      (Season, LeagueClaim, Premium, Level, Exp, NextRefreshTime, Claims,
                       PremiumClaims))

struct RemoteShopItem {
    int Id = 0;
    int Quantity = 0;
    int ContentId = 0;
};
BOOST_DESCRIBE_STRUCT(RemoteShopItem, (), (Id, Quantity, ContentId))

struct RemoteShop {
    int Id = 0;
    QDateTime NextRefreshTime;
    // Ordered by number in memory, 9 before 10, while as text keys "10" sorts before "9". Do not
    // rely on the stored order.
    IdMap<RemoteShopItem> ShopItems;
    // Starts at -1 here and in RemoteStore, but at 0 in RemoteOnlineReward and RemoteQuestGroup,
    // so no single test finds an untouched LayerId in all four.
    int LayerId = -1;
};
BOOST_DESCRIBE_STRUCT(RemoteShop, (), (Id, NextRefreshTime, ShopItems, LayerId))

struct RewardOnlineRewardData {
    int Id = 0;
    /// The reward bundle that was chosen.
    int RewardId = 0;
    bool Claimed = false;
};
BOOST_DESCRIBE_STRUCT(RewardOnlineRewardData, (), (Id, RewardId, Claimed))

struct RemoteOnlineReward {
    int LayerId = 0;
    // Worked out anew for each object: midnight at the start of the clock's current day. Two
    // default objects made on different days therefore differ, and making one needs the Clock
    // service.
    QDateTime NextRefreshTime = Clock::Ins().Now().date().startOfDay();
    IdMap<RewardOnlineRewardData> Datas;
    /// Seconds online.
    int DurationTime = 0;
};
BOOST_DESCRIBE_STRUCT(RemoteOnlineReward, (), (LayerId, NextRefreshTime, Datas, DurationTime))

struct RemoteProgressGroup {
    int Id = 0;
    bool PremiumUnlocked = false;
    QList<int> CanClaims;
    QList<int> Claimeds;
    QList<int> PremiumCanClaims;
    QList<int> PremiumClaimeds;
};
BOOST_DESCRIBE_STRUCT(RemoteProgressGroup, (),
                      (Id, PremiumUnlocked, CanClaims, Claimeds, PremiumCanClaims, PremiumClaimeds))

struct RemoteQuest {
    int Id = 0;
    bool Claimed = false;
    // 64 bits wide, like RemoteItem::Amount. Copying it into an int would lose values above
    // 2147483647.
    qint64 Progress = 0;
};
BOOST_DESCRIBE_STRUCT(RemoteQuest, (), (Id, Claimed, Progress))

struct RemoteQuestGroup {
    int Id = 0;
    bool Completed = false;
    int Point = 0;
    int LayerId = 0;
    QDateTime NextRefreshTime;
    QList<int> PointClaimeds;
    QList<int> RemovedQuests;
    IdMap<RemoteQuest> Quests;
    bool Removed = false;
};
BOOST_DESCRIBE_STRUCT(RemoteQuestGroup, (),
                      (Id, Completed, Point, LayerId, NextRefreshTime, PointClaimeds, RemovedQuests,
                       Quests, Removed))

struct RemoteItem {
    int Id = 0;
    int DetailId = 0;
    qint64 Amount = 0;
    bool Locked = false;
    // Maps straight to numbers, with no struct for each entry.
    IdMap<int> Stats;
};
BOOST_DESCRIBE_STRUCT(RemoteItem, (), (Id, DetailId, Amount, Locked, Stats))

struct RemoteChestKey {
    // The id is named ChestId here, not Id as in the other entries that carry one.
    int ChestId = 0;
    int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(RemoteChestKey, (), (ChestId, Amount))

struct RemoteInStorePackage {
    int Id = 0;
    bool Active = false;
    int Quantity = 0;
    int PurchaseCount = 0;
    QDateTime PromotionEndTime;
};
BOOST_DESCRIBE_STRUCT(RemoteInStorePackage, (),
                      (Id, Active, Quantity, PurchaseCount, PromotionEndTime))

struct RemoteStore {
    int Id = 0;
    int LayerId = -1;
    QDateTime NextRefreshTime;
    IdMap<RemoteInStorePackage> Packages;
};
BOOST_DESCRIBE_STRUCT(RemoteStore, (), (Id, LayerId, NextRefreshTime, Packages))

} // namespace remotedata
} // namespace zemko
