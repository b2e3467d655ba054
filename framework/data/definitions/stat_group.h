#pragma once

#include "framework/data/definitions/user_property_asset.h"

namespace zemko {

/// Base of a group that belongs to one user stat, whose id and name it shares.
struct StatGroup : BaseData {
    StatGroup() = default;
    explicit StatGroup(const zemko::StatDefinition& stat) : BaseData(stat), statId(stat.id) {}

    const zemko::StatDefinition* StatDefinition() const {
        return UserPropertyAsset::Ins().FindStat(statId);
    }

    /// A table need not repeat the id.
    void OnAfterDeserialize() {
        if (statId == -1)
            statId = id;
    }

    int statId = -1;
};
BOOST_DESCRIBE_STRUCT(StatGroup, (BaseData), (statId))

} // namespace zemko
