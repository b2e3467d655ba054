#pragma once

#include "framework/data/definitions/reward_detail.h"
#include "framework/data/definitions/unlock_content_asset.h"

namespace zemko {

struct StatProgressGroupDetail;

/// One step of a reward track.
struct ProgressDetail : BaseData {
    using BaseData::BaseData;

    /// Null in the place of an id that names nothing.
    std::vector<const UnlockContentDetail*> UnlockContents() const;
    const StatProgressGroupDetail* Group() const;
    /// None at the last step.
    const ProgressDetail* Next() const;
    /// How much more the next step requires; 0 at the last.
    float StepToNext() const;

    const UnlockConditionDetail* UnlockCondition() const;
    void SetUnlockCondition(const UnlockConditionDetail* condition);
    QString UnlockConditionName() const;

    QString ToString() const override;

    QString displayName;
    Sprite icon;
    int groupId = 0;
    /// The level that a Passive group's stat holds at this step.
    int statValue = 0;
    /// When the level is ahead of the progress: set the level back, or else raise the progress.
    bool downgradable = true;
    int requireValue = 0;
    Template customViewTemplate;
    int unlockConditionId = -1;
    std::vector<int> unlockContentIds;
    RewardDetail reward;
    RewardDetail premiumReward;
};
BOOST_DESCRIBE_STRUCT(ProgressDetail, (BaseData),
                      (displayName, icon, groupId, statValue, downgradable, requireValue,
                       customViewTemplate, unlockConditionId, unlockContentIds, reward,
                       premiumReward))

/// A reward track. In an Active one `statId` grows toward the steps' requirements; in a Passive one
/// it holds the level, and `progressId` grows.
struct StatProgressGroupDetail : StatGroup {
    StatProgressGroupDetail() = default;
    explicit StatProgressGroupDetail(const zemko::StatDefinition& stat)
        : StatGroup(stat), type(stat.progressType) {}

    const ProgressDetail* Find(int stepId) const { return FindById(progresses, stepId); }
    const ProgressDetail* FindByStatValue(int value) const;
    /// The last listed step that requires no more than `value`.
    const ProgressDetail* FindByRequireValue(int value) const;

    /// The ends of the progress bar at that level; (0, 0) when no step has it.
    Range GetRange(int statValue) const;

    /// The track of `progressId`, when `linkedProgress` is set.
    const StatProgressGroupDetail* LinkedGroup() const;
    /// The linked track's steps that lie within that level. Empty for an Active track.
    std::vector<const ProgressDetail*> FindLinkedProgresses(int statValue) const;

    void SetType(StatProgressType newType) { type = newType; }

    /// Tells the steps their group.
    void OnAfterDeserialize();

    StatProgressType type = StatProgressType::Passive;
    int stepValue = 1;
    /// The stats that views show in place of `statId` and `progressId`.
    int bufferedStatId = -1;
    int progressId = -1;
    int bufferedProgressId = -1;
    /// The progress keeps growing across levels.
    bool accumulatable = false;
    bool premiumReward = true;
    /// The stat whose value 1 opens the premium side.
    int premiumStatId = -1;
    bool linkedProgress = false;
    int linkedStatId = -1;
    std::vector<ProgressDetail> progresses;
};
BOOST_DESCRIBE_STRUCT(StatProgressGroupDetail, (StatGroup),
                      (type, stepValue, bufferedStatId, progressId, bufferedProgressId,
                       accumulatable, premiumReward, premiumStatId, linkedProgress, linkedStatId,
                       progresses))

/// The reward tracks.
struct StatProgressAsset : SingletonScriptObject<StatProgressAsset> {
    static constexpr auto kAssetName = "StatProgressAsset";

    std::vector<int> StatIds() const;
    const StatProgressGroupDetail* FindGroup(int groupId) const;
    const StatProgressGroupDetail* FindGroupByStat(int statId) const;
    const StatProgressGroupDetail* FindGroupByProgress(int progressId) const;

    /// These throw for a stat without a track.
    Range GetRange(int statId, int statValue) const;
    const ProgressDetail* Find(int statId, int statValue) const;
    const ProgressDetail* FindByRequire(int statId, int requireValue) const;

    /// The stat's track, made when missing; none without a stat.
    StatProgressGroupDetail* CreateGroup(const StatDefinition* stat);
    void DeleteGroup(const StatDefinition& stat);
    void UpdateProgressType(const StatDefinition& stat);

    std::list<StatProgressGroupDetail> groups;
    /// A track was made or deleted.
    Event<> onGroupChanged;

private:
    const StatProgressGroupDetail& GroupOf(int statId) const;
};
BOOST_DESCRIBE_STRUCT(StatProgressAsset, (), (groups))

} // namespace zemko
