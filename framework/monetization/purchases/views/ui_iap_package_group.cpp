/*
 * Shows an offer group as a list of cards, with an optional countdown to its renewal. The views
 * subscribe to the UserStore under their group id, and a notice makes them look the group up
 * afresh instead of keeping a pointer to it.
 */
#include "framework/monetization/purchases/views/ui_iap_package_group.h"

#include "framework/monetization/offers/user_store.h"

namespace zemko {
namespace {

int StatusKey(const InStorePackagePtr& package) {
    // Tested before the stock, so a free package keeps 0 even when it is sold out.
    if (package->Detail()->free)
        return 0;
    return package->OutStock() ? -1 : 1;
}

} // namespace

Prefab UIPackageContainer::GetPrefab(const InStorePackagePtr& package, int index) {
    if (const Template& custom = package->Detail()->customViewTemplate)
        return custom;
    return UIListContainer::GetPrefab(package, index);
}

InStorePackageGroupPtr PackageGroupView::Group() const {
    return UserStore::Ins().FindGroup(groupId);
}

void PackageGroupView::Subscribe() {
    if (groupId != -1)
        UserStore::Ins().Subscribe(this, {QString::number(groupId)});
}

void PackageGroupView::ShowRefreshTime(const InStorePackageGroup& group) {
    if (!refreshTime)
        return;
    refreshTime->setVisible(group.Refreshable());
    refreshTime->StartWithDuration(static_cast<float>(group.LastSeconds()));
}

void UIIAPPackageGroup::OnDisable() {
    if (UserStore* store = UserStore::Existing())
        store->Unsubscribe(this);
}

void UIIAPPackageGroup::OnNotify(IObservable&, const QStringList&) {
    const auto group = Group();
    if (!group)
        return;
    auto packages = UserStore::Ins().FindActiveInGroup(groupId);
    // Descending and stable: keys 0, 1, -1, 1 become 1, 1, 0, -1, and packages with equal keys
    // keep the store's order.
    if (statusSort)
        std::ranges::stable_sort(packages, std::greater(), StatusKey);
    cards.SetList(container, std::move(packages));
    OnPostUpdatePackages();
    ShowRefreshTime(*group);
}

void UIIAPPackageGroupRefreshTime::OnFirstFrame() {
    if (groupId == -1)
        return;
    const auto group = Group();
    // Decided once, on the first frame. A view that finds no rotating group stays hidden and does
    // not subscribe.
    const bool rotates = group && group->Refreshable();
    setVisible(rotates);
    if (rotates)
        Subscribe();
}

void UIIAPPackageGroupRefreshTime::OnNotify(IObservable&, const QStringList&) {
    if (const auto group = Group())
        ShowRefreshTime(*group);
}

} // namespace zemko
