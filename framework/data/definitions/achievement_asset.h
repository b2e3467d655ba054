/*
 * Defines achievements, their groups and the table that holds both. Achievements and groups share
 * one base record, and an achievement points to its group by id.
 */
#pragma once

#include "framework/core/definitions/grouped_records.h"
#include "framework/data/definitions/conditions.h"
#include "framework/data/definitions/reward_detail.h"

namespace zemko {

/// What an achievement and a group of them both have.
struct BaseAchievementDetail : BaseData {
    using BaseData::BaseData;

    int priority = 0;
    QString description;
    Sprite icon;
    bool removeOnClaimed = true;
    RewardDetail reward;
};
// Reflection sees just the fields named here, so a new field has to be added to this list as well.
BOOST_DESCRIBE_STRUCT(BaseAchievementDetail, (BaseData),
                      (priority, description, icon, removeOnClaimed, reward))

struct AchievementGroupDetail : BaseAchievementDetail {
    using BaseAchievementDetail::BaseAchievementDetail;
};
BOOST_DESCRIBE_STRUCT(AchievementGroupDetail, (BaseAchievementDetail), ())

struct AchievementDetail : BaseAchievementDetail {
    // Needed because the constructor below suppresses the implicit default one.
    AchievementDetail() = default;
    AchievementDetail(const QString& name, int groupId)
        : BaseAchievementDetail(name), groupId(groupId) {}

    int groupId = 0;
    // With the default value of 1, a stat at 0 fails and a stat at 1 passes.
    StatRequireDetail require;
};
BOOST_DESCRIBE_STRUCT(AchievementDetail, (BaseAchievementDetail), (groupId, require))

struct AchievementAsset
    : BaseGroupAsset<AchievementAsset, AchievementDetail, AchievementGroupDetail> {
    static constexpr auto kAssetName = "AchievementAsset";

    std::vector<const AchievementDetail*> Achievements() const { return Datas(); }
    // Tells the generic base which group an achievement belongs to.
    int GetGroupId(const AchievementDetail& detail) const override { return detail.groupId; }
};
BOOST_DESCRIBE_STRUCT(AchievementAsset, (AchievementAsset::GroupedRecords), ())

} // namespace zemko
