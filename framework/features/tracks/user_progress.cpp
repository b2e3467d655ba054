/*
 * Keeps the claim state of the reward tracks, where each step moves from waiting to claimed,
 * separately for the free and the premium side. UserProgress finds the group, lets
 * StatProgressGroup change its lists, and only if something changed marks the record dirty,
 * notifies the track's scope and raises an event. With remote storage on, the mirror handlers
 * answer those events by copying the touched lists into the cloud document. A sync runs the other
 * way and overwrites the local lists with the cloud's.
 */
#include "framework/features/tracks/user_progress.h"

#include "framework/core/settings/global_config.h"
#include "framework/data/rewards/reward_consumer.h"

namespace zemko {
namespace {

const RewardDetail& BundleOf(const ProgressDetail& step, bool premium) {
    return premium ? step.premiumReward : step.reward;
}

// Filled by position, so the order must match the fields of RemoteProgressGroup.
RemoteProgressGroup ToEntry(const StatProgressGroup& group) {
    return {group.Id(),       group.PaidPremium(),      group.CanClaims(),
            group.Claimeds(), group.PremiumCanClaims(), group.PremiumClaimeds()};
}

} // namespace

const StatProgressGroupDetail* StatProgressGroup::Detail() const {
    return StatProgressAsset::Ins().FindGroup(id);
}

bool StatProgressGroup::UpdateRewardCanClaim(const ProgressDetail& step) {
    // The step is compared by address, so it has to be the table's own object; a copy with the
    // same id is refused, as is a step of another track.
    const StatProgressGroupDetail* detail = Detail();
    if (!detail || std::ranges::none_of(detail->progresses,
                                        [&](const ProgressDetail& own) { return &own == &step; }))
        return false;
    // Both sides are worked out before they are combined. Written as one expression with ||, a
    // success on the free side would skip the premium side.
    const bool free = UpdateRewardCanClaim(step, false);
    const bool premium = premiumUnlocked && UpdateRewardCanClaim(step, true);
    return free || premium;
}

// Leaves the check for an open premium side to its callers. A false result means that nothing was
// added: the bundle is empty, or the step already waits or was claimed.
bool StatProgressGroup::UpdateRewardCanClaim(const ProgressDetail& step, bool premium) {
    if (BundleOf(step, premium).rewards().empty() || Waiting(premium).contains(step.id) ||
        Done(premium).contains(step.id))
        return false;
    Waiting(premium).append(step.id);
    return true;
}

bool StatProgressGroup::CanClaimReward(const ProgressDetail& step, bool premium) const {
    return (premium ? premiumCanClaims : canClaims).contains(step.id);
}

bool StatProgressGroup::ClaimReward(const ProgressDetail& step, bool premium) {
    // A step must wait and must not have been claimed. The id moves to the claimed list before the
    // grant, so a repeated call finds it there and pays nothing.
    if (Done(premium).contains(step.id) || !Waiting(premium).removeOne(step.id))
        return false;
    Done(premium).append(step.id);
    RewardConsumer::ConsumeReward(BundleOf(step, premium));
    return true;
}

bool StatProgressGroup::UnlockPremium() {
    // The exchange returns the old flag, so only the call that turns it from false to true reports
    // success.
    return !std::exchange(premiumUnlocked, true);
}

// Forgets the claimed steps too, so each step can be unlocked and paid again. The id stays, as it
// ties the group to its track.
void StatProgressGroup::Reset() {
    premiumUnlocked = false;
    canClaims.clear();
    claimeds.clear();
    premiumCanClaims.clear();
    premiumClaimeds.clear();
}

StatProgressGroup* UserProgress::FindGroup(int groupId) {
    return groups.Find(groupId);
}

void UserProgress::UnlockProgress(int groupId, const ProgressDetail* step) {
    StatProgressGroup* group = FindGroup(groupId);
    if (!group || !step || !group->UpdateRewardCanClaim(*step))
        return;
    DirtyAndNotify(groupId);
    onUnlocked(*group);
}

// Handles many steps with one notification and one event at the end. The premium side must be open
// already, so UnlockPremium has to come first.
void UserProgress::UnlockProgresses(int groupId, const std::vector<const ProgressDetail*>& steps,
                                    bool premium) {
    StatProgressGroup* group = FindGroup(groupId);
    if (!group || (premium && !group->PaidPremium()))
        return;
    bool changed = false;
    // The update stands left of || so that it runs for every step; the other way round, the steps
    // after the first success would be skipped.
    for (const ProgressDetail* step : steps)
        changed = (step && group->UpdateRewardCanClaim(*step, premium)) || changed;
    if (!changed)
        return;
    DirtyAndNotify(groupId);
    onUnlocked(*group);
}

// Opens the side but adds no steps to it. Steps reached earlier have to be passed to
// UnlockProgresses with premium set once this has returned.
bool UserProgress::UnlockPremium(int groupId) {
    StatProgressGroup* group = FindGroup(groupId);
    if (!group || !group->UnlockPremium())
        return false;
    DirtyAndNotify(groupId);
    onPremiumUnlocked(*group);
    return true;
}

void UserProgress::ClaimReward(int groupId, const ProgressDetail* step, bool premium) {
    StatProgressGroup* group = FindGroup(groupId);
    if (!group || !step || !group->ClaimReward(*step, premium))
        return;
    DirtyAndNotify(groupId);
    onClaimed(*group, premium);
}

// Returns the emptied group so that the caller can go on with it, or null for an unknown track.
StatProgressGroup* UserProgress::ResetGroup(int groupId) {
    StatProgressGroup* group = FindGroup(groupId);
    if (!group)
        return nullptr;
    group->Reset();
    DirtyAndNotify(groupId);
    onReset(*group);
    return group;
}

void UserProgress::OnLoad() {
    // Brings the saved groups in line with the table: groups whose track is gone are dropped with
    // their claims, new tracks get an empty group, and the rest keep their state.
    for (const int id : groups.Keys()) {
        if (!StatProgressAsset::Ins().FindGroup(id))
            groups.Remove(id);
    }
    for (const StatProgressGroupDetail& detail : StatProgressAsset::Ins().groups) {
        if (!groups.Contains(detail.id))
            groups[detail.id] = StatProgressGroup(detail);
    }
    if (GlobalConfig::Ins().StoreRemoteData()) {
        onPremiumUnlocked.Add(this, &UserProgress::OnPremiumUnlockedMirror);
        onClaimed.Add(this, &UserProgress::OnClaimedMirror);
        onUnlocked.Add(this, &UserProgress::OnUnlockedMirror);
        onReset.Add(this, &UserProgress::OnResetMirror);
    }
}

// Null when there is no document, no "Progresses" in it or no entry for the track; the mirror
// handlers then leave the cloud alone.
RemoteProgressGroup* UserProgress::FindEntry(int groupId) const {
    FirestoreUserData* document = RemoteData();
    if (!document || !document->Progresses)
        return nullptr;
    const auto found = document->Progresses->find(groupId);
    return found == document->Progresses->end() ? nullptr : &found->second;
}

void UserProgress::MirrorSide(StatProgressGroup& group, bool premium) {
    RemoteProgressGroup* entry = FindEntry(group.Id());
    if (!entry)
        return;
    const QString path = QString("Progresses.%1.").arg(group.Id());
    // An entry was found, so RemoteData() cannot be null here.
    FirestoreUserData& document = *RemoteData();
    // Both lists of the side go out together, because a claim takes an id from one and puts it
    // into the other. For track 7 the free side's paths are "Progresses.7.CanClaims" and
    // "Progresses.7.Claimeds".
    if (premium) {
        entry->PremiumCanClaims = group.premiumCanClaims;
        entry->PremiumClaimeds = group.premiumClaimeds;
        document.AddRequest(path + "PremiumCanClaims", entry->PremiumCanClaims);
        document.AddRequest(path + "PremiumClaimeds", entry->PremiumClaimeds);
    } else {
        entry->CanClaims = group.canClaims;
        entry->Claimeds = group.claimeds;
        document.AddRequest(path + "CanClaims", entry->CanClaims);
        document.AddRequest(path + "Claimeds", entry->Claimeds);
    }
}

// The event does not say which side changed, so the premium side is sent as well whenever it is
// open.
void UserProgress::OnUnlockedMirror(StatProgressGroup& group) {
    MirrorSide(group, false);
    if (group.PaidPremium())
        MirrorSide(group, true);
}

void UserProgress::OnPremiumUnlockedMirror(StatProgressGroup& group) {
    RemoteProgressGroup* entry = FindEntry(group.Id());
    if (!entry)
        return;
    entry->PremiumUnlocked = true;
    RemoteData()->AddRequest(QString("Progresses.%1.PremiumUnlocked").arg(group.Id()), true);
    MirrorSide(group, true);
}

// Runs after Reset, so PaidPremium() is false here and all four lists are sent empty.
void UserProgress::OnResetMirror(StatProgressGroup& group) {
    RemoteProgressGroup* entry = FindEntry(group.Id());
    if (!entry)
        return;
    // The premium side is emptied and closed too, or the next sync would bring it back.
    entry->PremiumUnlocked = group.PaidPremium();
    RemoteData()->AddRequest(QString("Progresses.%1.PremiumUnlocked").arg(group.Id()),
                             group.PaidPremium());
    MirrorSide(group, false);
    MirrorSide(group, true);
}

void UserProgress::OnRemoteDataCreated(FirestoreUserData& document) {
    IdMap<RemoteProgressGroup>& entries = document.Progresses.emplace();
    // What was earned before the cloud was on is kept, not blanked.
    for (const auto& [id, group] : groups)
        entries[id] = ToEntry(group);
    document.AddRequest("Progresses", entries);
}

void UserProgress::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.Progresses) {
        OnRemoteDataCreated(document);
        return;
    }
    for (const auto& [id, entry] : *document.Progresses) {
        // Entries for tracks that have no local group are passed over. Groups without an entry
        // keep their local state.
        StatProgressGroup* group = FindGroup(entry.Id);
        if (!group)
            continue;
        // The cloud can open the premium side but not close it: an entry with false leaves a side
        // that is open locally as it is. The four lists below are replaced without merging.
        if (entry.PremiumUnlocked)
            group->premiumUnlocked = true;
        group->canClaims = entry.CanClaims;
        group->claimeds = entry.Claimeds;
        group->premiumCanClaims = entry.PremiumCanClaims;
        group->premiumClaimeds = entry.PremiumClaimeds;
    }
    dirty = true;
}

} // namespace zemko
