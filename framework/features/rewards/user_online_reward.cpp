/*
 * Keeps the day's reward slots and the online time that opens them, and mirrors both into the
 * cloud document. UpdateNewDayLogin redraws the slots once the deadline has passed; ClaimReward
 * takes the first unclaimed one and starts the count again from zero. Online time is gathered in
 * stretches: onlineTime marks where the current one began, and AddOnlineTime adds it to
 * onlineDuration. A refresh or a claim queues a cloud write through its event, while Logout and
 * OnQuit upload the time directly.
 */
#include "framework/features/rewards/user_online_reward.h"

#include "framework/core/settings/global_config.h"
#include "framework/core/util/list_ext.h"
#include "framework/data/definitions/layer_asset.h"
#include "framework/data/definitions/layer_overrides.h"
#include "framework/data/records/user_data.h"
#include "framework/data/rewards/reward_consumer.h"

namespace zemko {
namespace {

// The name under which every cloud write here is queued, each time with the whole entry.
constexpr auto kOnlineReward = "OnlineReward";

} // namespace

const std::vector<OnlineRewardPtr>& UserOnlineReward::Rewards() {
    // An empty cache means not built yet, so code that adds or replaces slots must clear it. The
    // cache shares the slot objects with onlineRewards, so a changed claimed flag shows without a
    // rebuild. Slots of equal minutes keep the order of the map.
    if (_rewards.empty()) {
        _rewards = onlineRewards.Values();
        std::ranges::stable_sort(_rewards, {},
                                 [](const OnlineRewardPtr& slot) { return slot->Minutes(); });
    }
    return _rewards;
}

// Goes by the sorted list: with slots of 5, 10 and 30 minutes and the first claimed, it gives the
// one of 10. None is returned when all are claimed or there are no slots.
OnlineRewardPtr UserOnlineReward::CurrentReward() {
    for (const auto& slot : Rewards()) {
        if (!slot->claimed)
            return slot;
    }
    return nullptr;
}

// Leaves onlineTime where it is. A caller that goes on counting must move it to now, or the same
// stretch is added twice. A stretch of 2500 ms adds 2.5 seconds.
void UserOnlineReward::AddOnlineTime() {
    onlineDuration += static_cast<float>(onlineTime.msecsTo(Clock::Ins().Now()) / 1000.0);
}

// Marks the record for saving but does not notify, so screens can call it just before they read or
// subscribe.
void UserOnlineReward::UpdateOnlineDuration() {
    AddOnlineTime();
    onlineTime = Clock::Ins().Now();
    dirty = true;
}

void UserOnlineReward::DisableFirstTime() {
    firstTimeReceive = false;
    dirty = true;
}

void UserOnlineReward::UpdateLogin() {
    refreshTime.GetTime(UserData::UserId());
}

Task<> UserOnlineReward::UpdateNewDayLogin() {
    const QDateTime due = co_await refreshTime.GetTime(UserData::UserId());
    if (due > Clock::Ins().Now())
        co_return;
    UpdateNewDay();
    co_await refreshTime.UpdateTimeByDay(UserData::UserId(), 1);
    // The deadline has moved by now, so observers that read LastSeconds, and the cloud entry made
    // through onRefreshed, get the new one.
    DirtyAndNotify();
    onRefreshed();
}

void UserOnlineReward::UpdateNewDay() {
    onlineTime = Clock::Ins().Now();
    onlineDuration = 0;
    firstTimeReceive = true;
    _rewards.clear();
    onlineRewards.clear();
    // -1 stands for a draw from the base table, and it stays when no layer is active.
    layerId = -1;
    const OnlineRewardAsset& table = OnlineRewardAsset::Ins();
    const LayerDetail* layer = table.GetActiveLayer();
    if (layer)
        layerId = layer->id;
    for (const OnlineRewardDetail& detail : table.onlineRewards) {
        const std::vector<RewardDetail>* bundles = &detail.rewards;
        if (layer) {
            const OnlineRewardLayer* entry =
                FindBy(layer->onlineRewards, &OnlineRewardLayer::onlineRewardId, detail.id);
            // With an active layer only its own bundles count: a slot the layer does not list is
            // left out of the day, without falling back to the base table.
            bundles = entry ? &entry->rewards : nullptr;
        }
        if (!bundles || bundles->empty()) {
            Log::Error(QString("Online reward %1 has no reward to draw").arg(detail.id));
            continue;
        }
        const RewardDetail& bundle =
            (*bundles)[SharedRandom().Int(0, static_cast<int>(bundles->size()))];
        // The slot keeps the bundle's id and a raw pointer into the table. The pointer is not
        // among the saved fields, so OnLoad looks it up again by the id.
        onlineRewards[detail.id] = std::make_shared<OnlineReward>(detail, bundle);
    }
}

void UserOnlineReward::ClaimReward() {
    // The stored time may be old, so it is brought up to date before it is compared.
    UpdateOnlineDuration();
    const auto current = CurrentReward();
    if (!current || onlineDuration < static_cast<float>(current->Seconds()))
        return;
    onlineTime = Clock::Ins().Now();
    // Time beyond what the slot needed is dropped: after 420 seconds online, claiming a slot of
    // 300 leaves 0 for the next one, not 120.
    onlineDuration = 0;
    current->claimed = true;
    // The slot is already marked claimed and the time reset, so an observer that asks for
    // CurrentReward gets the next slot. The local shared pointer keeps this one alive even if a
    // handler redraws the slots.
    DirtyAndNotify();
    onRewardClaimed(*current);
    if (current->Reward)
        RewardConsumer::ConsumeReward(*current->Reward, 1);
    else
        Log::Error(QString("Online reward %1 has lost its bundle %2")
                       .arg(current->id)
                       .arg(current->rewardId));
}

void UserOnlineReward::SyncOnlineDuration() {
    if (!GlobalConfig::Ins().StoreRemoteData())
        return;
    // Before the document has arrived there is nothing to write into.
    FirestoreUserData* document = RemoteData();
    if (!document || !document->OnlineReward)
        return;
    // Only the time changes in the entry, and fractions are cut off: 12.9 seconds are stored as
    // 12.
    document->OnlineReward->DurationTime = static_cast<int>(onlineDuration);
    document->AddRequest(kOnlineReward, *document->OnlineReward);
    document->UploadData();
}

void UserOnlineReward::Logout() {
    // The time must be added before the sync, which writes onlineDuration as it stands.
    AddOnlineTime();
    onlineTime = Clock::Ins().Now();
    SyncOnlineDuration();
}

void UserOnlineReward::OnLoad() {
    // Counting starts at the load, so time while the program was closed does not count.
    onlineTime = Clock::Ins().Now();
    const LayerDetail* layer = SavedLayer();
    for (const auto& slot : onlineRewards.Values()) {
        // Looks in the layer the slots were drawn from, not the one active now, because the saved
        // bundle ids belong to that draw.
        slot->Reward = FindBundle(layer, slot->id, slot->rewardId);
        if (!slot->Reward) {
            Log::Warning(QString("Dropped the online reward %1, whose bundle %2 no longer exists")
                             .arg(slot->id)
                             .arg(slot->rewardId));
            onlineRewards.Remove(slot->id);
        }
    }
    // The cloud handlers are attached only when remote storage is on; otherwise the two events
    // have no listener from this class.
    if (GlobalConfig::Ins().StoreRemoteData()) {
        onRefreshed.Add(this, &UserOnlineReward::OnRefreshed);
        onRewardClaimed.Add(this, &UserOnlineReward::OnRewardClaimed);
    }
}

void UserOnlineReward::OnPause() {
    AddOnlineTime();
    onlineTime = Clock::Ins().Now();
    // The save that follows a pause writes only changed records.
    dirty = true;
}

void UserOnlineReward::OnQuit() {
    AddOnlineTime();
    SyncOnlineDuration();
}

const LayerDetail* UserOnlineReward::SavedLayer() const {
    return OnlineRewardAsset::Ins().GetLayerById(layerId);
}

const RewardDetail* UserOnlineReward::FindBundle(const LayerDetail* layer, int definitionId,
                                                 int rewardId) const {
    const OnlineRewardAsset& table = OnlineRewardAsset::Ins();
    return layer ? table.FindReward(layer, definitionId, rewardId)
                 : table.FindReward(definitionId, rewardId);
}

// The entry carries what this device knows, so that a new document loses nothing.
RemoteOnlineReward UserOnlineReward::ToRemote() const {
    RemoteOnlineReward entry;
    entry.LayerId = layerId;
    entry.NextRefreshTime = refreshTime.LocalTime();
    // The slots go in by id with their claimed flags. firstTimeReceive is not part of the entry.
    for (const auto& slot : onlineRewards.Values())
        entry.Datas[slot->id] = {slot->id, slot->rewardId, slot->claimed};
    entry.DurationTime = static_cast<int>(onlineDuration);
    return entry;
}

void UserOnlineReward::OnRefreshed() {
    if (FirestoreUserData* document = RemoteData()) {
        document->OnlineReward = ToRemote();
        // The new day starts from zero in the cloud, even if some online time was added locally
        // while the deadline was being moved.
        document->OnlineReward->DurationTime = 0;
        document->AddRequest(kOnlineReward, *document->OnlineReward);
    }
}

void UserOnlineReward::OnRewardClaimed(const OnlineReward& slot) {
    FirestoreUserData* document = RemoteData();
    if (!document || !document->OnlineReward)
        return;
    RemoteOnlineReward& entry = *document->OnlineReward;
    const auto found = entry.Datas.find(slot.id);
    // A slot the cloud entry does not know is not added here.
    if (found == entry.Datas.end())
        return;
    found->second.Claimed = true;
    entry.DurationTime = 0;
    document->AddRequest(kOnlineReward, entry);
}

void UserOnlineReward::OnRemoteDataCreated(FirestoreUserData& document) {
    document.OnlineReward = ToRemote();
    document.AddRequest(kOnlineReward, *document.OnlineReward);
}

void UserOnlineReward::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.OnlineReward) {
        OnRemoteDataCreated(document);
        return;
    }
    // The cloud's values replace the local ones. layerId has to be set before SavedLayer, which
    // reads it and so decides where the bundles are looked up.
    const RemoteOnlineReward& entry = *document.OnlineReward;
    refreshTime.SetLocalTime(entry.NextRefreshTime.toLocalTime());
    layerId = entry.LayerId;
    onlineDuration = static_cast<float>(entry.DurationTime);
    const LayerDetail* layer = SavedLayer();
    for (const auto& [key, remote] : entry.Datas) {
        const OnlineRewardDetail* detail = OnlineRewardAsset::Ins().Find(remote.Id);
        if (!detail) {
            Log::Warning(QString("Online reward %1 of the cloud no longer exists").arg(remote.Id));
            continue;
        }
        const RewardDetail* bundle = FindBundle(layer, remote.Id, remote.RewardId);
        if (!bundle) {
            Log::Warning(
                QString("Online reward %1 has no bundle %2").arg(remote.Id).arg(remote.RewardId));
            continue;
        }
        // Creates an empty pointer for an unknown id, which is filled at once. Both checks above
        // come first so that a skipped slot leaves no empty pointer in the map.
        auto& slot = onlineRewards[remote.Id];
        if (!slot) {
            slot = std::make_shared<OnlineReward>(*detail, *bundle);
            // Only a new slot makes the sorted cache stale. A known one is updated in place, and
            // its minutes depend on its id alone.
            _rewards.clear();
        }
        slot->rewardId = remote.RewardId;
        slot->Reward = bundle;
        slot->claimed = remote.Claimed;
    }
}

} // namespace zemko
