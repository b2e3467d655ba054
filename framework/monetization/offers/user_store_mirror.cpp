#include "framework/monetization/offers/user_store.h"

namespace zemko {
namespace {

constexpr auto kStores = "Stores";

RemoteInStorePackage ToRemotePackage(const InStorePackage& package) {
    return {package.DetailId(), package.Active(), package.Quantity(), package.PurchaseCount(),
            package.PromotionEndTime()};
}

} // namespace

void UserStore::CorrectSyncStores() {
    for (const auto& group : FindAllGroups()) {
        if (group->Detail()->sync && !FindRemoteStore(group->Id()))
            CreateRemoteStore(*group);
    }
}

void UserStore::OnRemoteDataCreated(FirestoreUserData& document) {
    IdMap<RemoteStore>& stores = document.Stores.emplace();
    for (const auto& group : FindAllGroups()) {
        if (group->Detail()->sync)
            stores[group->Id()] = ToRemoteStore(*group);
    }
    document.AddRequest(kStores, stores);
    QueueTotal(document);
}

void UserStore::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.Stores) {
        // Another device may have counted purchases without having a group to mirror.
        totalBuy = std::max(totalBuy, document.TotalPurchase);
        OnRemoteDataCreated(document);
        return;
    }
    totalBuy = document.TotalPurchase;
    for (const auto& [groupId, store] : *document.Stores) {
        const IAPPackageGroup* detail = FindGroupDetail(groupId);
        if (!detail)
            continue;
        GetOrCreateGroup(*detail)->refreshTime.SetLocalTime(store.NextRefreshTime.toLocalTime());
        for (const auto& [packageId, entry] : store.Packages)
            TakeRemotePackage(packageId, entry);
    }
}

void UserStore::TakeRemotePackage(int packageId, const RemoteInStorePackage& entry) {
    const IAPPackage* detail = FindDetail(packageId);
    // The table may have moved it to a group that the user does not have yet.
    if (!detail || !FindGroup(detail->groupId))
        return;
    if (!Contains(packageId))
        Add(CreateNew(*detail));
    InStorePackage& package = *Find(packageId);
    package.active = entry.Active;
    package.quantity = entry.Quantity;
    package.purchaseCount = entry.PurchaseCount;
    package.promotionEndTime = entry.PromotionEndTime.toLocalTime();
}

void UserStore::OnGroupUpdated(const InStorePackageGroup& group) {
    RemoteStore* store = FindRemoteStore(group.Id());
    if (!store || !group.Detail()->sync)
        return;
    store->LayerId = group.layerId;
    store->NextRefreshTime = group.refreshTime.LocalTime();
    RemoteData()->AddRequest(kStores, group.Id(), *store);
}

void UserStore::OnPackageUpdated(const InStorePackage& package) {
    FirestoreUserData* document = RemoteData();
    if (!document)
        return;
    if (RemoteStore* store = FindRemoteStore(package.GroupId())) {
        const auto& entry = store->Packages[package.DetailId()] = ToRemotePackage(package);
        document->AddRequest(QString("Stores.%1.Packages").arg(package.GroupId()),
                             package.DetailId(), entry);
    }
    QueueTotal(*document);
}

void UserStore::CreateRemoteStore(const InStorePackageGroup& group) {
    if (FirestoreUserData* document = RemoteData())
        document->SetEntry(kStores, document->Stores, group.Id(), ToRemoteStore(group));
}

RemoteStore UserStore::ToRemoteStore(const InStorePackageGroup& group) {
    RemoteStore store{group.Id(), group.layerId, group.refreshTime.LocalTime(), {}};
    for (const auto& package : FindByGroup(group.Id()))
        store.Packages[package->DetailId()] = ToRemotePackage(*package);
    return store;
}

RemoteStore* UserStore::FindRemoteStore(int groupId) const {
    FirestoreUserData* document = RemoteData();
    if (!document || !document->Stores)
        return nullptr;
    const auto found = document->Stores->find(groupId);
    return found == document->Stores->end() ? nullptr : &found->second;
}

void UserStore::QueueTotal(FirestoreUserData& document) const {
    document.TotalPurchase = totalBuy;
    document.AddRequest("TotalPurchase", totalBuy);
}

} // namespace zemko
