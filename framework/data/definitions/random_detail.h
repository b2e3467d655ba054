#pragma once

#include "framework/data/definitions/item_filter.h"

#include <functional>

namespace zemko {

BOOST_DEFINE_ENUM_CLASS(RandomContentType, Item, SubRandom)

/// One weighted entry of a random-pick table.
struct RandomContentDetail {
    const ItemDetail* Item() const;

    int itemDefinitionId = -1;
    /// An item entry, or for a SubRandom another random-pick table.
    int contentId = -1;
    RandomContentType type = RandomContentType::Item;
    std::vector<DistinctStat> stats;
    int weight = 100;
    float probability = 0;
};
BOOST_DESCRIBE_STRUCT(RandomContentDetail, (),
                      (itemDefinitionId, contentId, type, stats, weight, probability))

/// A random-pick table.
struct RandomDetail : BaseData {
    using IsAvailable = std::function<bool(int itemId)>;

    RandomDetail() = default;
    explicit RandomDetail(const QString& name) : BaseData(name), displayName(name) {}

    /// Draws by weight among the items that the user's inventory holds unlocked; none when there is
    /// no such item. A nested table takes part when it has one and does not lead back here.
    const RandomContentDetail* DoRandom() const;
    const RandomContentDetail* DoRandom(const IsAvailable& isAvailable) const;

    QString displayName;
    Sprite icon;
    std::vector<RandomContentDetail> randoms;
    ItemFilter itemFilter;
};
BOOST_DESCRIBE_STRUCT(RandomDetail, (BaseData), (displayName, icon, randoms, itemFilter))

} // namespace zemko
