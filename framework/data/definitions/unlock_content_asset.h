#pragma once

#include "framework/core/definitions/grouped_records.h"
#include "framework/data/definitions/content_view.h"
#include "framework/data/definitions/stat_group.h"

namespace zemko {

/// Shown in place of a condition's name where there is none.
inline constexpr auto kNoCondition = "No Condition";

struct UnlockConditionGroup : StatGroup {
    using StatGroup::StatGroup;
};
BOOST_DESCRIBE_STRUCT(UnlockConditionGroup, (StatGroup), ())

/// A user stat having reached a value.
struct UnlockConditionDetail : BaseData {
    using BaseData::BaseData;

    /// Whether the user's profile meets it now.
    bool Satify() const;

    /// The group's id is the stat's, which a table need not repeat.
    void OnAfterDeserialize() {
        if (statId == -1)
            statId = groupId;
    }

    QString displayName;
    int groupId = 0;
    int statId = -1;
    int requireValue = 0;
};
BOOST_DESCRIBE_STRUCT(UnlockConditionDetail, (BaseData),
                      (displayName, groupId, statId, requireValue))

enum class UnlockContentType { None = -1, Item, Feature };
BOOST_DESCRIBE_ENUM(UnlockContentType, None, Item, Feature)

/// An item entry or a feature behind a condition. What it shows is empty when that does not exist.
struct UnlockContentDetail : BaseData {
    using BaseData::BaseData;

    const UnlockConditionDetail* UnlockCondition() const;
    QString UnlockConditionName() const;
    QString UnlockConditionDisplayName() const;

    /// Its own `icon`, else its content's.
    Sprite Icon() const;
    ContentView ViewTemplate() const;
    QString DisplayName() const;

    UnlockContentType type = UnlockContentType::Item;
    Sprite icon;
    int conditionId = -1;
    int itemDefinitionId = -1;
    int contentId = -1;
};
BOOST_DESCRIBE_STRUCT(UnlockContentDetail, (BaseData),
                      (type, icon, conditionId, itemDefinitionId, contentId))

/// Unlock conditions, grouped by stat, and the contents that they open.
struct UnlockContentAsset
    : BaseGroupAsset<UnlockContentAsset, UnlockConditionDetail, UnlockConditionGroup> {
    static constexpr auto kAssetName = "UnlockContentAsset";

    /// The stats that have conditions.
    std::vector<int> StatIds() const;
    int GetGroupId(const UnlockConditionDetail& condition) const override {
        return condition.groupId;
    }
    std::vector<const UnlockConditionDetail*> FindConditions(int statId) const {
        return FindByGroup(statId);
    }
    const UnlockConditionDetail* FindCondition(int id) const { return Find(id); }

    /// Of contents that share an id, the last.
    const UnlockContentDetail* FindContent(int id) const;
    /// Throws when the id is taken.
    const UnlockContentDetail& AddContent(UnlockContentDetail content);
    void RemoveContent(int id);

    /// Moves the content to the progress step that matches its condition, or off every step when it
    /// has none.
    void UpdateLinkedProgress(const UnlockContentDetail& content) const;

    std::list<UnlockContentDetail> unlockContents;
};
BOOST_DESCRIBE_STRUCT(UnlockContentAsset, (UnlockContentAsset::GroupedRecords), (unlockContents))

} // namespace zemko
