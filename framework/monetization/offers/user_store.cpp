#include "framework/monetization/offers/user_store.h"

#include "framework/core/settings/global_config.h"
#include "framework/core/util/list_ext.h"
#include "framework/data/records/user_data.h"

namespace zemko {
namespace {

/// All that are always shown, then random others up to the limit.
std::vector<const IAPPackage*> DrawPackages(const std::vector<const IAPPackage*>& all, int limit) {
    std::vector<const IAPPackage*> drawn;
    std::vector<const IAPPackage*> candidates;
    for (const IAPPackage* package : all)
        (package->showAlways ? drawn : candidates).push_back(package);
    while (std::ssize(drawn) < limit && !candidates.empty())
        drawn.push_back(ListExt::PopRandom(candidates));
    return drawn;
}

} // namespace

UserStore::DataList UserStore::FindActiveInGroup(int groupId) {
    return FindByGroup(groupId, [](const InStorePackage& package) { return package.Active(); });
}

bool UserStore::HaveFreePackage(int groupId) {
    return std::ranges::any_of(FindByGroup(groupId), [](const InStorePackagePtr& package) {
        return package->Available() && package->Detail()->free;
    });
}

InStorePackagePtr UserStore::FindAndActive(int packageId) {
    const auto package = Find(packageId);
    if (package && package->Activate()) {
        DirtyAndNotify({QString::number(packageId)});
        onPackageUpdated(*package);
    }
    return package;
}

void UserStore::UpdateBuyPackage(const InStorePackagePtr& package) {
    if (!package)
        return;
    ++totalBuy;
    package->UpdateBuy();
    // A view that fails must not keep a paid purchase from being recorded.
    Guarded([&] {
        Notify({QString::number(package->DetailId()), QString::number(package->GroupId())});
    });
    onPackageUpdated(*package);
    Save();
}

void UserStore::UpdateLogin() {
    for (const IAPPackageGroup* detail : GroupDetails()) {
        if (!detail->refreshConfig.enabled)
            continue;
        if (const auto group = FindGroup(detail->id)) {
            group->refreshTime.GetTime(UserData::UserId());
            if (detail->refreshConfig.limit.type == LimitType::Unlimit)
                AddNewPackages(detail->id);
        } else {
            RefreshGroupAsync(GetOrCreateGroup(*detail));
        }
    }
}

void UserStore::AddNewPackages(int groupId) {
    for (const IAPPackage* detail : FindDetailsByGroup(groupId)) {
        if (Contains(detail->id))
            continue;
        const auto package = CreateNew(*detail);
        Add(package);
        onPackageUpdated(*package);
    }
}

void UserStore::UpdateNewDayLogin() {
    for (const IAPPackageGroup* detail : GroupDetails()) {
        if (detail->refreshConfig.enabled)
            RefreshGroupAsync(GetOrCreateGroup(*detail));
    }
}

Task<> UserStore::RefreshGroupAsync(InStorePackageGroupPtr group) {
    const QDateTime due = co_await group->refreshTime.GetTime(UserData::UserId());
    if (due <= Clock::Ins().Now()) {
        RefreshGroup(*group);
        UpdateRefreshTimeAndNotify(group);
    } else {
        Notify({QString::number(group->Id())});
    }
}

void UserStore::RefreshGroup(InStorePackageGroup& group) {
    group.UpdateLayer();
    RemoveByGroup(group.Id());
    auto offered = FindDetailsByGroup(group.Id());
    if (const LimitConfig& limit = group.Detail()->refreshConfig.limit;
        limit.type == LimitType::ByAmount)
        offered = DrawPackages(offered, limit.value);
    for (const IAPPackage* detail : offered)
        Add(CreateNew(*detail));
}

Task<> UserStore::UpdateRefreshTimeAndNotify(InStorePackageGroupPtr group) {
    DirtyAndNotifyRefreshGroup(*group);
    co_await group->refreshTime.UpdateTime(UserData::UserId(),
                                           group->Detail()->refreshConfig.period);
    onGroupRefreshed(*group);
    DirtyAndNotify({QString::number(group->Id())});
}

void UserStore::DirtyAndNotifyRefreshGroup(const InStorePackageGroup& group) {
    const QString scope = QString::number(group.Id());
    DirtyAndNotify({scope, "Refresh" + scope});
}

void UserStore::OnLoad() {
    BaseUserDataGroup::OnLoad();
    if (GlobalConfig::Ins().StoreRemoteData()) {
        onGroupUpdated.Add(this, &UserStore::OnGroupUpdated);
        onGroupRefreshed.Add(this, &UserStore::OnGroupRefreshed);
        onPackageUpdated.Add(this, &UserStore::OnPackageUpdated);
    }
}

bool UserStore::AutoCreateNewGroup(const IAPPackageGroup& detail) {
    return !detail.refreshConfig.enabled;
}

InStorePackagePtr UserStore::CreateNew(const IAPPackage& detail) {
    return std::make_shared<InStorePackage>(detail);
}

InStorePackageGroupPtr UserStore::CreateNewGroup(const IAPPackageGroup& detail) {
    return std::make_shared<InStorePackageGroup>(detail);
}

const IAPPackage* UserStore::FindDetail(int detailId) const {
    return IAPPackageAsset::Ins().Find(detailId);
}

std::vector<const IAPPackage*> UserStore::FindDetailsByGroup(int groupId) const {
    return IAPPackageAsset::Ins().FindByGroup(groupId);
}

const IAPPackageGroup* UserStore::FindGroupDetail(int groupId) const {
    return IAPPackageAsset::Ins().FindGroup(groupId);
}

const IAPPackageGroup* UserStore::FindGroupDetail(const IAPPackage& detail) const {
    return FindGroupDetail(detail.groupId);
}

std::vector<const IAPPackageGroup*> UserStore::GroupDetails() const {
    return IAPPackageAsset::Ins().Groups();
}

} // namespace zemko
