#pragma once

#include "framework/data/definitions/online_reward_asset.h"
#include "framework/data/remote/mirrored_record.h"
#include "framework/data/time/synchronizable_time.h"

namespace zemko {

/// One slot of the day: a reward that opens after some minutes online.
class OnlineReward {
public:
    OnlineReward() = default;
    OnlineReward(const OnlineRewardDetail& detail, const RewardDetail& bundle)
        : id(detail.id), rewardId(bundle.id), Reward(&bundle) {}

    int Id() const { return id; }
    int RewardId() const { return rewardId; }
    bool Claimed() const { return claimed; }
    /// None when the table no longer has it.
    const OnlineRewardDetail* Detail() const { return OnlineRewardAsset::Ins().Find(id); }
    qint64 Seconds() const { return Detail() ? Detail()->Seconds() : 0; }
    int Minutes() const { return Detail() ? Detail()->minutes : 0; }
    QString ToString() const { return QString::number(Minutes()) + " Minutes"; }

private:
    friend class UserOnlineReward;

    int id = 0;
    int rewardId = 0;
    bool claimed = false;

public:
    /// The bundle that was drawn; none when the table lost it.
    const RewardDetail* Reward = nullptr;

    BOOST_DESCRIBE_CLASS(OnlineReward, (), (), (), (id, rewardId, claimed))
};

using OnlineRewardPtr = std::shared_ptr<OnlineReward>;

/// The day's online rewards. Each slot opens after its minutes online, counted from the last
/// claim, and the slots are drawn again at the first login of each day. It notifies without a
/// scope.
class UserOnlineReward : public MirroredRecord<UserOnlineReward> {
public:
    /// The timer of the daily rebuild.
    static constexpr int kOnlineRewardTime = 99999999;

    UserOnlineReward() : refreshTime(kOnlineRewardTime) {}

    bool FirstTimeReceive() const { return firstTimeReceive; }
    /// As stored, without the time since it was last brought up to date.
    float OnlineDuration() const { return onlineDuration; }
    /// Until the next rebuild; negative once it is due.
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    int LayerId() const { return layerId; }
    /// By their minutes, fewest first.
    const std::vector<OnlineRewardPtr>& Rewards();
    /// The first that is not claimed.
    OnlineRewardPtr CurrentReward();

    void UpdateLogin();
    /// Rebuilds the slots when the deadline has passed.
    Task<> UpdateNewDayLogin();
    /// Draws the slots again, and tells nobody.
    void UpdateNewDay();
    /// Adds the time since the last call.
    void UpdateOnlineDuration();
    void DisableFirstTime();
    /// Claims the current slot once its time has run.
    void ClaimReward();
    /// Writes the online time into the cloud document at once.
    void SyncOnlineDuration();
    void Logout();

    Event<> onRefreshed;
    Event<const OnlineReward&> onRewardClaimed;

private:
    void OnLoad() override;
    void OnPause() override;
    void OnQuit() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    void AddOnlineTime();
    const LayerDetail* SavedLayer() const;
    const RewardDetail* FindBundle(const LayerDetail* layer, int definitionId, int rewardId) const;
    RemoteOnlineReward ToRemote() const;
    void OnRefreshed();
    void OnRewardClaimed(const OnlineReward& slot);

    bool firstTimeReceive = true;
    float onlineDuration = 0;
    int layerId = -1;
    SynchronizableTime refreshTime;
    OrderedMap<int, OnlineRewardPtr> onlineRewards;

    std::vector<OnlineRewardPtr> _rewards;
    QDateTime onlineTime;

    BOOST_DESCRIBE_CLASS(UserOnlineReward, (), (), (),
                         (firstTimeReceive, onlineDuration, layerId, refreshTime, onlineRewards))
};

} // namespace zemko
