#pragma once

#include "framework/core/definitions/grouped_records.h"
#include "framework/data/definitions/actions.h"
#include "framework/data/definitions/conditions.h"
#include "framework/data/definitions/layer_settings.h"
#include "framework/data/definitions/reward_detail.h"

namespace zemko {

struct QuestGroupLayer;

BOOST_DEFINE_ENUM_CLASS(QuestGroupType, List, Slot)
BOOST_DEFINE_ENUM_CLASS(QuestRefeshType, None, OnTime, OnCompleted)
BOOST_DEFINE_ENUM_CLASS(DrawMethod, Table, Tab)

/// A quest group's last and current total of points.
using PointUpdateEvent = Event<int, int>;

struct QuestRefreshConfig {
    bool Enabled() const { return type != QuestRefeshType::None; }

    QuestRefeshType type = QuestRefeshType::None;
    PeriodConfig period;
    /// How many quests a refresh draws; 0 or less for all.
    int maxQuest = -1;
};
BOOST_DESCRIBE_STRUCT(QuestRefreshConfig, (), (type, period, maxQuest))

struct QuestGroupDetail : BaseData {
    using BaseData::BaseData;

    QuestRefreshConfig refreshConfig;
    bool activeOnLoad = true;
    bool removeOnCompleted = false;
    bool layerEnabled = false;
    int serverId = 0;
    QuestGroupType type = QuestGroupType::List;
    Sprite pointIcon;
    bool pointEnabled = false;
    /// Its quests give points instead of their own rewards.
    bool pointRewardOnly = false;
    bool pointAutoClaimed = false;
    std::vector<PointReward> pointRewards;
    /// The groups that completing this one activates.
    std::vector<int> activeOnCompleteds;
    DrawMethod drawMethod = DrawMethod::Tab;
    /// Raises no notifications.
    bool silent = false;
};
BOOST_DESCRIBE_STRUCT(QuestGroupDetail, (BaseData),
                      (refreshConfig, activeOnLoad, removeOnCompleted, layerEnabled, serverId, type,
                       pointIcon, pointEnabled, pointRewardOnly, pointAutoClaimed, pointRewards,
                       activeOnCompleteds, drawMethod, silent))

struct QuestGroupDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;

    int period = -1;
};
BOOST_DESCRIBE_STRUCT(QuestGroupDefinition, (BaseDefinition), (period))

struct QuestDetail : BaseData {
    QuestDetail() = default;
    QuestDetail(const QString& name, int groupId) : BaseData(name), groupId(groupId) {}

    int groupId = 0;
    QString displayName;
    QString description;
    Sprite icon;
    bool activeOnLoad = true;
    bool removeOnClaimed = false;
    /// Stays visible once completed.
    bool showAlways = false;
    int serverId = 0;
    /// What it takes: `statRequire` when that names a stat, else `requires_` with
    /// `useMultiActions`, else `require`.
    ActionRequire require;
    ActionRequires requires_;
    bool useMultiActions = false;
    StatRequireDetail statRequire;
    RewardDetail reward;
    /// The quests that completing this one activates.
    std::vector<int> activeOnCompleteds;
    int slot = 0;
    int point = 0;
    bool pointEnabled = false;
    bool silent = false;
    /// Its button starts the navigation `navigationId`.
    bool isNavigation = false;
    int navigationId = 0;
};
BOOST_DESCRIBE_STRUCT(QuestDetail, (BaseData),
                      (groupId, displayName, description, icon, activeOnLoad, removeOnClaimed,
                       showAlways, serverId, require, requires_, useMultiActions, statRequire,
                       reward, activeOnCompleteds, slot, point, pointEnabled, silent, isNavigation,
                       navigationId))

struct QuestAsset : BaseGroupAsset<QuestAsset, QuestDetail, QuestGroupDetail>, LayerSettings {
    static constexpr auto kAssetName = "QuestAsset";

    std::vector<const QuestDetail*> Quests() const { return Datas(); }
    int GetGroupId(const QuestDetail& quest) const override { return quest.groupId; }
    const QuestGroupLayer* GetQuestGroupLayer(int layerId, int groupId) const;
};
BOOST_DESCRIBE_STRUCT(QuestAsset, (QuestAsset::GroupedRecords, LayerSettings), ())

} // namespace zemko
