#pragma once

#include "framework/core/definitions/data_object.h"
#include "framework/core/observer.h"
#include "framework/data/definitions/quest_asset.h"
#include "framework/data/time/synchronizable_time.h"

namespace zemko {

class QuestGroup;
struct QuestGroupLayer;

/// How far a quest got. Views animate from `lastValue` to `value`.
struct Progress {
    qint64 value = 0;
    qint64 lastValue = 0;
};
BOOST_DESCRIBE_STRUCT(Progress, (), (value, lastValue))

/// The user's state of one quest definition. It belongs to a UserQuest, which may drop it at any
/// refresh: hold it by its shared pointer.
class Quest : public DataObject<QuestDetail> {
public:
    Quest() = default;
    explicit Quest(const QuestDetail& detail) : DataObject(detail) {}

    /// Reached its target; says nothing of `claimed`.
    bool CanClaim() const { return progress.value >= RequireValue(); }
    bool CanClaimNow() const { return CanClaim() && !claimed; }
    int GroupId() const { return Detail()->groupId; }
    zemko::Progress Progress() const { return progress; }
    const zemko::ActionRequire& ActionRequire() const { return Detail()->require; }
    bool IsUseMultiRequires() const { return Detail()->useMultiActions; }
    const zemko::ActionRequires& ActionRequires() const { return Detail()->requires_; }
    const StatRequireDetail& StatRequire() const { return Detail()->statRequire; }
    /// It follows a stat instead of actions.
    bool TracksStat() const { return !IsUseMultiRequires() && StatRequire().statId != -1; }
    qint64 RequireValue() const;
    /// Its progress over its target, from 0.
    float Ratio() const;

    bool Claimed() const { return claimed; }
    void SetClaimed(bool value);

    /// None when the record lacks its group.
    std::shared_ptr<zemko::QuestGroup> QuestGroup() const;
    /// Its group's layer's bundle for it, else its own. None without its group.
    const RewardDetail* Reward() const;

    /// Only the id is matched here; the parameters are tested when progress is added.
    bool ContainsAction(int actionId) const;
    /// Passes its parameter filters.
    bool Satisfies(const ActionData& action) const;

    void Subscibe(IObserver* observer);
    void Unsubcribe(IObserver* observer);
    void Notify();

    void AddProgress(qint64 value);
    /// Progress never goes down this way.
    void UpdateProgress(qint64 value);

private:
    friend class UserQuest;

    const QuestDetail* GetDetail() const override;

    zemko::Progress progress;
    bool claimed = false;

    mutable std::weak_ptr<zemko::QuestGroup> _group;
    mutable const RewardDetail* _reward = nullptr;
    /// Owns the handler of a stat quest, which ends when the quest leaves the record.
    Trackable statWatch;

    BOOST_DESCRIBE_CLASS(Quest, (DataObject), (), (), (progress, claimed))
};

/// The user's state of one quest group: points, claimed thresholds, quests removed for good, when
/// it is renewed, and the layer of its rewards.
class QuestGroup : public GroupObject<QuestGroupDetail> {
public:
    QuestGroup() = default;
    explicit QuestGroup(const QuestGroupDetail& detail)
        : GroupObject(detail), refreshTime(detail.id) {}

    QString ToString() const { return Detail() ? Detail()->name : QString(); }

    QList<int> ClaimedKeys() const { return pointClaimeds; }
    int Point() const { return point; }
    bool Completed() const { return completed; }
    bool Removed() const { return removed; }
    bool RemoveOnCompleted() const { return Detail()->removeOnCompleted; }
    bool IsRefreshOnTime() const { return Detail()->refreshConfig.type == QuestRefeshType::OnTime; }
    bool IsRefreshOnCompleted() const {
        return Detail()->refreshConfig.type == QuestRefeshType::OnCompleted;
    }
    /// Negative once the deadline has passed.
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    int LayerId() const { return layerId; }
    const SynchronizableTime& RefreshTime() const { return refreshTime; }

    void Notify() const;
    /// The threshold has not been claimed.
    bool CanClaim(int threshold) const { return !pointClaimeds.contains(threshold); }
    /// Marks the threshold claimed; granting its bundle is the caller's job.
    void DoClaim(int threshold);
    const RewardDetail& GetReward(const Quest& quest) const;
    void AddPoint(int value);
    /// Starts again; the quests removed for good stay removed.
    void Reset();

    /// Raised with the last and the current total whenever points are added.
    PointUpdateEvent onPointUpdated;

private:
    friend class UserQuest;

    const QuestGroupDetail* GetDetail() const override;

    int layerId = -1;
    SynchronizableTime refreshTime;
    int point = 0;
    bool completed = false;
    bool removed = false;
    QList<int> pointClaimeds;
    QList<int> removedQuests;
    mutable const QuestGroupLayer* groupLayer = nullptr;

    BOOST_DESCRIBE_CLASS(QuestGroup, (GroupObject), (), (),
                         (layerId, refreshTime, point, completed, removed, pointClaimeds,
                          removedQuests))
};

using QuestPtr = std::shared_ptr<Quest>;
using QuestGroupPtr = std::shared_ptr<QuestGroup>;

} // namespace zemko
