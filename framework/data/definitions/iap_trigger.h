#pragma once

#include "framework/core/definitions/base_data.h"
#include "framework/core/definitions/cloneable.h"
#include "framework/core/definitions/typed_ids.h"
#include "framework/data/definitions/conditions.h"

namespace zemko {

/// Packages for the users whose stats match.
struct IAPTriggerTargetedContent : Cloneable<IAPTriggerTargetedContent> {
    IAPTriggerTargetedContent() = default;
    explicit IAPTriggerTargetedContent(QString name) : name(std::move(name)) {}

    QString name;
    std::vector<ComparableValueInt> userStats;
    std::vector<IAPPackageId> contents;
};
BOOST_DESCRIBE_STRUCT(IAPTriggerTargetedContent, (), (name, userStats, contents))

/// Compares the user's stat or balance `contentId`, truncated to an int.
struct IAPTriggerCondition : ComparableValueInt {
    enum class Scope { UserStat, UserCurrency };
    BOOST_DESCRIBE_NESTED_ENUM(Scope, UserStat, UserCurrency)

    Scope scope = Scope::UserStat;
};
BOOST_DESCRIBE_STRUCT(IAPTriggerCondition, (ComparableValueInt), (scope))

BOOST_DEFINE_ENUM_CLASS(TriggerType, AllConditionsMatched, AnyConditionMatched)

/// After `frequences` of its game actions, offers a package when the user next enters its location
/// with its conditions met; at most `sessionEvent` times per run.
struct IAPTrigger : BaseData {
    using BaseData::BaseData;

    int locationId = -1;
    int frequences = 1;
    int sessionEvent = 1;
    TriggerType triggerType = TriggerType::AllConditionsMatched;
    /// The package comes from `targetedContents`.
    bool userTargeted = false;
    std::vector<IAPPackageId> nonTargetedPackageIds;
    std::vector<IAPTriggerTargetedContent> targetedContents;
    std::vector<IAPTriggerCondition> conditions;
    std::vector<int> actions;
};
BOOST_DESCRIBE_STRUCT(IAPTrigger, (BaseData),
                      (locationId, frequences, sessionEvent, triggerType, userTargeted,
                       nonTargetedPackageIds, targetedContents, conditions, actions))

} // namespace zemko
