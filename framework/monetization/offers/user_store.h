#pragma once

#include "framework/data/remote/mirrored_record.h"
#include "framework/monetization/offers/in_store_package.h"

namespace zemko {

/// The user's offer groups, the packages that each offers now, and how many purchases were made.
/// Its scopes are the ids of packages and groups in decimal, and "Refresh" with a group's id.
class UserStore
    : public UserRecord<UserStore,
                        RemotableUserDataGroup<FirestoreUserData, InStorePackage, IAPPackage,
                                               InStorePackageGroup, IAPPackageGroup>> {
public:
    int TotalBuy() const { return totalBuy; }

    /// These two throw for a group that the user does not have.
    DataList FindActiveInGroup(int groupId);
    bool HaveFreePackage(int groupId);

    /// Switches on a package that is not `activeOnLoad`. None when the user does not have it.
    InStorePackagePtr FindAndActive(int packageId);
    /// Counts a purchase and saves.
    void UpdateBuyPackage(const InStorePackagePtr& package);

    /// Only a new day renews the rotating groups that are due; any login creates missing ones.
    void UpdateLogin();
    void UpdateNewDayLogin();
    /// Gives each `sync` group that lacks one an entry in the cloud document.
    void CorrectSyncStores();

    /// Renews the group when it is due.
    Task<> RefreshGroupAsync(InStorePackageGroupPtr group);
    /// Replaces its packages, and tells nobody.
    void RefreshGroup(InStorePackageGroup& group);
    Task<> UpdateRefreshTimeAndNotify(InStorePackageGroupPtr group);
    void DirtyAndNotifyRefreshGroup(const InStorePackageGroup& group);

    Event<const InStorePackageGroup&> onGroupUpdated;
    Event<const InStorePackageGroup&> onGroupRefreshed;
    Event<const InStorePackage&> onPackageUpdated;
    Event<const InStorePackage&> onPackageActive;

private:
    void OnLoad() override;
    bool AutoCreateNewGroup(const IAPPackageGroup& detail) override;
    InStorePackagePtr CreateNew(const IAPPackage& detail) override;
    InStorePackageGroupPtr CreateNewGroup(const IAPPackageGroup& detail) override;
    const IAPPackage* FindDetail(int detailId) const override;
    std::vector<const IAPPackage*> FindDetailsByGroup(int groupId) const override;
    const IAPPackageGroup* FindGroupDetail(int groupId) const override;
    const IAPPackageGroup* FindGroupDetail(const IAPPackage& detail) const override;
    std::vector<const IAPPackageGroup*> GroupDetails() const override;

    void AddNewPackages(int groupId);

    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;
    void TakeRemotePackage(int packageId, const RemoteInStorePackage& entry);
    void OnGroupRefreshed(const InStorePackageGroup& group) { CreateRemoteStore(group); }
    void OnGroupUpdated(const InStorePackageGroup& group);
    void OnPackageUpdated(const InStorePackage& package);
    void CreateRemoteStore(const InStorePackageGroup& group);
    RemoteStore ToRemoteStore(const InStorePackageGroup& group);
    RemoteStore* FindRemoteStore(int groupId) const;
    void QueueTotal(FirestoreUserData& document) const;

    int totalBuy = 0;

    BOOST_DESCRIBE_CLASS(UserStore, (BaseUserDataGroup), (), (), (totalBuy))
};

} // namespace zemko
