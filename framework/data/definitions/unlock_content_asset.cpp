/*
 * Resolves what an unlockable content shows and keeps the reward steps of the stat progress table
 * in line with its condition. A content stores only ids, so its condition, icon, view and name are
 * looked up in the other tables at each call. UpdateLinkedProgress() writes to the shared
 * StatProgressAsset, not to this asset, which is why it can be const.
 */
#include "framework/data/definitions/unlock_content_asset.h"

#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/item_asset.h"
#include "framework/data/definitions/stat_progress_asset.h"

namespace zemko {
namespace {

void TakeOffSteps(StatProgressGroupDetail& group, int contentId) {
    for (ProgressDetail& step : group.progresses)
        std::erase(step.unlockContentIds, contentId);
}

/// What the step that shows `condition` requires, in the group or in its linked group.
std::optional<int> RequirementOfStep(const StatProgressGroupDetail& group,
                                     const UnlockConditionDetail& condition) {
    // Without a linked group, the steps are keyed by the stat itself. With one, the linked steps
    // are keyed by progress, so the level is translated first: if the condition asks for level 5
    // and the step with stat value 5 requires 300, the result is 300. A level that has no step
    // gives nothing.
    if (!group.LinkedGroup())
        return condition.requireValue;
    const ProgressDetail* level = group.FindByStatValue(condition.requireValue);
    return level ? std::optional(level->requireValue) : std::nullopt;
}

} // namespace

const UnlockConditionDetail* UnlockContentDetail::UnlockCondition() const {
    return UnlockContentAsset::Ins().FindCondition(conditionId);
}

QString UnlockContentDetail::UnlockConditionName() const {
    return UnlockCondition() ? UnlockCondition()->name : kNoCondition;
}

QString UnlockContentDetail::UnlockConditionDisplayName() const {
    return UnlockCondition() ? UnlockCondition()->displayName : kNoCondition;
}

Sprite UnlockContentDetail::Icon() const {
    if (icon)
        return icon;
    if (type == UnlockContentType::Item)
        return FieldOf(ItemAsset::Ins().Find(contentId), &ItemDetail::icon);
    // Every type other than Item is looked up as a feature, None included.
    return FieldOf(GameDefinitionAsset::Ins().FindFeature(contentId), &FeatureConfig::icon);
}

ContentView UnlockContentDetail::ViewTemplate() const {
    if (type == UnlockContentType::Item) {
        const ItemDetail* item = ItemAsset::Ins().Find(contentId);
        return item ? item->UIInstance() : ContentView();
    }
    return {FieldOf(GameDefinitionAsset::Ins().FindFeature(contentId), &FeatureConfig::uiTemplate)};
}

QString UnlockContentDetail::DisplayName() const {
    if (type == UnlockContentType::Item)
        return FieldOf(ItemAsset::Ins().Find(contentId), &ItemDetail::displayName);
    return FieldOf(GameDefinitionAsset::Ins().FindFeature(contentId), &FeatureConfig::displayName);
}

std::vector<int> UnlockContentAsset::StatIds() const {
    std::vector<int> ids;
    for (const UnlockConditionGroup& group : groups) {
        // A group can exist without conditions; it is left out, so that nobody watches a stat that
        // opens nothing.
        if (!FindByGroup(group.id).empty())
            ids.push_back(group.id);
    }
    return ids;
}

const UnlockContentDetail* UnlockContentAsset::FindContent(int id) const {
    return FindLast(unlockContents, [&](const auto& content) { return content.id == id; });
}

const UnlockContentDetail& UnlockContentAsset::AddContent(UnlockContentDetail content) {
    if (FindContent(content.id))
        throw Error(QString("There already is an unlock content with id %1").arg(content.id));
    // The contents are in a std::list, so the returned reference stays valid while others are
    // added or removed.
    return unlockContents.emplace_back(std::move(content));
}

void UnlockContentAsset::RemoveContent(int id) {
    // Takes out every entry with this id, not just the last one that FindContent() would return.
    unlockContents.remove_if([&](const auto& content) { return content.id == id; });
}

void UnlockContentAsset::UpdateLinkedProgress(const UnlockContentDetail& content) const {
    auto& tracks = StatProgressAsset::Ins().groups;
    const UnlockConditionDetail* condition = FindCondition(content.conditionId);
    for (StatProgressGroupDetail& group : tracks) {
        if (!condition) {
            TakeOffSteps(group, content.id);
        } else if (group.statId == condition->statId) {
            // The linked group is looked up again by id in the table's own list, because its steps
            // are changed here.
            StatProgressGroupDetail& target =
                group.LinkedGroup() ? *FindById(tracks, group.LinkedGroup()->id) : group;
            // Taking the id off first keeps it from being listed twice when the update is repeated
            // for the same content.
            TakeOffSteps(target, content.id);
            const std::optional<int> required = RequirementOfStep(group, *condition);
            if (!required)
                continue;
            // Only a step with exactly this requirement gets the content; if there is none, the
            // content stays off the group's steps.
            if (auto* step = FindBy(target.progresses, &ProgressDetail::requireValue, *required))
                step->unlockContentIds.push_back(content.id);
        }
    }
}

} // namespace zemko
