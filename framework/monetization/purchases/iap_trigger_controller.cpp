/*
 * Turns counted game actions into package offers. OnUserAction() advances the triggers that wait
 * for an action and puts those that are ready on the list of their location. OnEnterLocation()
 * then checks the user's stats and currencies, picks a package and lets Fire() tell the listeners.
 * Init() must run once beforehand, as it builds the entries that the other lists point to.
 */
#include "framework/monetization/purchases/iap_trigger_controller.h"

#include "framework/core/util/list_ext.h"
#include "framework/data/definitions/iap_package_asset.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"

namespace zemko {
namespace {

bool StatHolds(const ComparableValueInt& condition) {
    return condition.Compare(UserData::Stat(condition.contentId).AsInt());
}

} // namespace

void IAPTriggerListener::OnEnable() {
    IAPTriggerController::Ins().RegisterListener(this);
}

void IAPTriggerListener::OnDisable() {
    if (IAPTriggerController* controller = IAPTriggerController::Existing())
        controller->UnregisterListener(this);
}

void IAPTriggerController::Init() {
    for (const IAPTrigger& trigger : IAPPackageAsset::Ins().triggers) {
        // Both maps keep pointers to these entries, which is why they live in a std::list: its
        // elements stay in place as it grows, while a vector could move them. The entries in turn
        // point into the package table.
        triggerDatas.push_back({&trigger});
        for (const int actionId : trigger.actions)
            actionTriggerDatas[actionId].append(&triggerDatas.back());
    }
}

void IAPTriggerController::OnUserAction(const ActionData& action, qint64) {
    for (IAPTriggerData* data : actionTriggerDatas[action.id]) {
        ++data->progress;
        // With frequences 3 and sessionEvent 1, the third action makes the trigger ready. Once
        // fired it has progress 0 and eventCount 1, and 1 < 1 fails, so it stays quiet for the
        // rest of the run.
        if (data->Activable())
            AddToActive(*data);
    }
}

void IAPTriggerController::OnEnterLocation(int locationId) {
    // Works on a copy, because Fire() removes entries from the list. A trigger whose conditions
    // fail stays active and is tried again on the next entry.
    for (IAPTriggerData* data : QList(GetActives(locationId))) {
        // The offer of an earlier trigger may have entered this location again.
        if (!data->Activable() || !SatifyUserTargeted(*data))
            continue;
        const IAPTrigger& trigger = *data->Trigger;
        // When targeted contents exist but none fits the user, the result is empty and nothing
        // fires; the non-targeted packages are no fallback.
        const auto candidates = trigger.userTargeted && !trigger.targetedContents.empty()
                                    ? FindPackageIdsByUserTargeted(trigger.targetedContents)
                                    : trigger.nonTargetedPackageIds;
        if (!candidates.empty())
            Fire(*data, ListExt::Random(candidates));
    }
}

void IAPTriggerController::Fire(IAPTriggerData& data, IAPPackageId packageId) {
    // First, or an offer that is shown at the same location would fire it without end.
    data.progress = 0;
    ++data.eventCount;
    RemoveFromActive(data);
    // A copy again, as a listener may register or unregister others. The QPointer turns null when
    // its listener is destroyed.
    for (const auto& listener : QList(listeners)) {
        if (listener)
            listener->OnIAPTrigger(packageId);
    }
}

void IAPTriggerController::RegisterListener(IAPTriggerListener* listener) {
    if (!listeners.contains(listener))
        listeners.append(listener);
}

void IAPTriggerController::AddToActive(IAPTriggerData& data) {
    if (auto& actives = GetActives(data.Trigger->locationId); !actives.contains(&data))
        actives.append(&data);
}

void IAPTriggerController::RemoveFromActive(IAPTriggerData& data) {
    GetActives(data.Trigger->locationId).removeOne(&data);
}

bool IAPTriggerController::SatifyUserTargeted(const IAPTriggerData& data) {
    const auto& conditions = data.Trigger->conditions;
    // any_of is false for an empty list, so a trigger without conditions goes to all_of, which is
    // true for it.
    if (data.Trigger->triggerType == TriggerType::AnyConditionMatched && !conditions.empty())
        return std::ranges::any_of(conditions, IsSatify);
    return std::ranges::all_of(conditions, IsSatify);
}

bool IAPTriggerController::IsSatify(const IAPTriggerCondition& condition) {
    switch (condition.scope) {
    case IAPTriggerCondition::Scope::UserStat:
        return StatHolds(condition);
    case IAPTriggerCondition::Scope::UserCurrency:
        const auto currency = UserCurrency::Get(condition.contentId);
        // A currency the user does not have counts as 0. The value is capped before the cast,
        // because a double beyond the range of int has no defined conversion: 3e9 is compared as
        // 2147483647.
        return condition.Compare(currency ? int(std::min<double>(currency->Value(), INT_MAX)) : 0);
    }
    return false;
}

std::vector<IAPPackageId> IAPTriggerController::FindPackageIdsByUserTargeted(
    const std::vector<IAPTriggerTargetedContent>& contents) {
    // The first match wins, so order matters: an entry without userStats fits every user and hides
    // those after it.
    for (const IAPTriggerTargetedContent& content : contents) {
        if (std::ranges::all_of(content.userStats, StatHolds))
            return content.contents;
    }
    return {};
}

} // namespace zemko
