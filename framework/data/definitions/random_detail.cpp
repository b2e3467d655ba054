/*
 * Draws one entry from a weighted table, treating an entry that points to another table as
 * whatever a nested draw there returns. Entries that yield nothing are left out before the weights
 * are summed, so they do not lower the chance of the rest.
 */
#include "framework/data/definitions/random_detail.h"

#include "framework/data/definitions/item_asset.h"

namespace zemko {
namespace {

struct Candidate {
    int weight;
    const RandomContentDetail* result;
};

/// `entered` holds the tables on the way to this one.
const RandomContentDetail* Draw(const RandomDetail* table,
                                const RandomDetail::IsAvailable& isAvailable,
                                QList<const RandomDetail*> entered) {
    // `entered` is a by-value copy per branch, so a table is refused only beneath itself; two
    // sibling entries may still share one.
    if (!table || entered.contains(table))
        return nullptr;
    entered.append(table);

    std::vector<Candidate> candidates;
    double total = 0;
    for (const RandomContentDetail& entry : table->randoms) {
        const RandomContentDetail* result = nullptr;
        if (entry.type == RandomContentType::SubRandom)
            result = Draw(ItemAsset::Ins().FindRandomDetail(entry.contentId), isAvailable, entered);
        else if (isAvailable(entry.contentId))
            result = &entry;
        if (result) {
            // A nested result competes with the weight of the entry leading to it, not its own.
            candidates.push_back({entry.weight, result});
            total += entry.weight;
        }
    }
    if (candidates.empty())
        return nullptr;

    std::ranges::stable_sort(candidates, {}, &Candidate::weight);
    const float drawn = SharedRandom().Float(0, static_cast<float>(total));
    double sum = 0;
    // With weights 30 and 70, a draw of 45 passes over the first and takes the second, whose
    // running sum is 100.
    for (const Candidate& candidate : candidates) {
        sum += candidate.weight;
        if (drawn < sum)
            return candidate.result;
    }
    return candidates.front().result;
}

} // namespace

const ItemDetail* RandomContentDetail::Item() const {
    return ItemAsset::Ins().Find(contentId);
}

const RandomContentDetail* RandomDetail::DoRandom(const IsAvailable& isAvailable) const {
    return Draw(this, isAvailable, {});
}

} // namespace zemko
