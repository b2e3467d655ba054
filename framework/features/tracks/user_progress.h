#pragma once

#include "framework/data/definitions/stat_progress_asset.h"
#include "framework/data/remote/mirrored_record.h"

namespace zemko {

/// The user's state of one reward track: per side, the steps that wait to be claimed and those
/// that were. A step enters a side once; claiming it is for good.
class StatProgressGroup {
public:
    StatProgressGroup() = default;
    explicit StatProgressGroup(const StatProgressGroupDetail& detail) : id(detail.id) {}

    int Id() const { return id; }
    bool PaidPremium() const { return premiumUnlocked; }
    const QList<int>& CanClaims() const { return canClaims; }
    const QList<int>& Claimeds() const { return claimeds; }
    const QList<int>& PremiumCanClaims() const { return premiumCanClaims; }
    const QList<int>& PremiumClaimeds() const { return premiumClaimeds; }
    /// None once the table has lost the track.
    const StatProgressGroupDetail* Detail() const;

    /// Both sides of a step of this track; the premium one only once it is open.
    bool UpdateRewardCanClaim(const ProgressDetail& step);
    /// A side whose bundle is empty never waits.
    bool UpdateRewardCanClaim(const ProgressDetail& step, bool premium);
    bool CanClaimReward(const ProgressDetail& step, bool premium) const;
    /// Grants the side's bundle.
    bool ClaimReward(const ProgressDetail& step, bool premium);
    bool UnlockPremium();
    void Reset();

private:
    friend class UserProgress;

    QList<int>& Waiting(bool premium) { return premium ? premiumCanClaims : canClaims; }
    QList<int>& Done(bool premium) { return premium ? premiumClaimeds : claimeds; }

    int id = 0;
    bool premiumUnlocked = false;
    QList<int> canClaims;
    QList<int> claimeds;
    QList<int> premiumCanClaims;
    QList<int> premiumClaimeds;

    BOOST_DESCRIBE_CLASS(StatProgressGroup, (), (), (),
                         (id, premiumUnlocked, canClaims, claimeds, premiumCanClaims,
                          premiumClaimeds))
};

/// The reward tracks of the user, one group for each track of the table, mirrored into the cloud
/// document's "Progresses". It notifies the scope of a track's id in decimal. The runtime hub's
/// stat watchers unlock the steps.
class UserProgress : public MirroredRecord<UserProgress> {
public:
    StatProgressGroup* FindGroup(int groupId);

    void UnlockProgress(int groupId, const ProgressDetail* step);
    void UnlockProgresses(int groupId, const std::vector<const ProgressDetail*>& steps,
                          bool premium);
    /// True only the first time.
    bool UnlockPremium(int groupId);
    void ClaimReward(int groupId, const ProgressDetail* step, bool premium);
    StatProgressGroup* ResetGroup(int groupId);
    void DirtyAndNotify(int groupId) { BaseUserData::DirtyAndNotify({QString::number(groupId)}); }

    Event<StatProgressGroup&> onPremiumUnlocked;
    Event<StatProgressGroup&, bool> onClaimed;
    Event<StatProgressGroup&> onUnlocked;
    Event<StatProgressGroup&> onReset;

private:
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    RemoteProgressGroup* FindEntry(int groupId) const;
    void MirrorSide(StatProgressGroup& group, bool premium);
    void OnUnlockedMirror(StatProgressGroup& group);
    void OnClaimedMirror(StatProgressGroup& group, bool premium) { MirrorSide(group, premium); }
    void OnPremiumUnlockedMirror(StatProgressGroup& group);
    void OnResetMirror(StatProgressGroup& group);

    OrderedMap<int, StatProgressGroup> groups;

    BOOST_DESCRIBE_CLASS(UserProgress, (), (), (), (groups))
};

} // namespace zemko
