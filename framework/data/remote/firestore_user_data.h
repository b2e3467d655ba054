#pragma once

#include "framework/data/remote/firestore.h"
#include "framework/data/remote/remote_records.h"

namespace zemko {
inline namespace remotedata {

/// The user's cloud document, "Users/<user id>". Changing a field here changes nothing on the
/// server until its path is queued. A field that is none has not been written by its record yet,
/// which is not the same as an empty one.
class FirestoreUserData : public BaseFirestoreData {
public:
    QString ToString() const;

    QString ProfileId;
    int LoginDay = 0;
    std::optional<QList<int>> TutorialPlayeds{std::in_place};
    std::optional<IdMap<double>> Currencies{std::in_place};
    std::optional<IdMap<double>> Stats{std::in_place};
    std::optional<IdMap<QString>> Attributes{std::in_place};
    std::optional<IdMap<RemoteProgressGroup>> Progresses;
    std::optional<IdMap<RemoteQuestGroup>> QuestGroups;
    std::optional<IdMap<RemoteStore>> Stores;
    std::optional<IdMap<RemoteShop>> Shops;
    std::optional<IdMap<RemoteItem>> Items;
    std::optional<IdMap<RemoteChestKey>> ChestKeys;
    std::optional<RemoteOnlineReward> OnlineReward;
    std::optional<RemoteArena> Arena;
    int TotalPurchase = 0;
    std::optional<QString> InviteLink;
    int InviteCount = 0;
    QList<int> InviteRewardIds;

private:
    DocumentFields ToFields() const override;
    void FromFields(const DocumentFields& fields) override;
};
BOOST_DESCRIBE_STRUCT(FirestoreUserData, (),
                      (ProfileId, LoginDay, TutorialPlayeds, Currencies, Stats, Attributes,
                       Progresses, QuestGroups, Stores, Shops, Items, ChestKeys, OnlineReward,
                       Arena, TotalPurchase, InviteLink, InviteCount, InviteRewardIds))

} // namespace remotedata
} // namespace zemko
