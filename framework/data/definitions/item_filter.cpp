/*
 * Looks filters up by name or id from the back of their vectors, so that a later filter overrides
 * an earlier one. The throwing getters and the removals both go through the TryGet methods, and
 * thus agree on which duplicate counts. Returned pointers and references refer to vector elements,
 * and adding or removing a filter can invalidate them.
 */
#include "framework/data/definitions/item_filter.h"

#include "framework/core/definitions/lookup.h"

namespace zemko {
namespace {

template <class Filter>
const Filter& Required(const Filter* filter, const QString& key) {
    if (!filter)
        throw Error("There is no filter for " + key);
    return *filter;
}

template <class Filter>
void Erase(std::vector<Filter>& filters, const Filter* filter) {
    // The pointer must point into this very vector, as its distance from the start gives the
    // index: the third element yields 2.
    if (filter)
        filters.erase(filters.begin() + (filter - filters.data()));
}

} // namespace

// The stat's name is not compared here, so the caller has to pair a filter with the right stat.
bool StatFilter::Satify(const StatDetail& stat) const {
    switch (type) {
    case CompareFunc::None:
        return true;
    case CompareFunc::Equal:
        // Equality compares the StatValue itself, without the detour through int that the
        // orderings take.
        return stat.value == value;
    case CompareFunc::NotEqual:
        return stat.value != value;
    default:
        return ComparableValueInt{.compareType = type, .value = value}.Compare(stat.value);
    }
}

// Takes out one filter only. If an earlier one has the same name, that one now takes effect.
void ItemFilter::RemoveStatFilter(const QString& name) {
    Erase(statFilters, TryGetStatFilter(name));
}

const StatFilter* ItemFilter::TryGetStatFilter(const QString& name) const {
    return FindLast(statFilters, [&](const StatFilter& filter) { return filter.name == name; });
}

const StatFilter& ItemFilter::GetStatFilter(const QString& name) const {
    return Required(TryGetStatFilter(name), name);
}

void ItemFilter::RemoveEnumFilter(int id) {
    Erase(enumFilters, TryGetEnumFilter(id));
}

const EnumFilter* ItemFilter::TryGetEnumFilter(int id) const {
    return FindLast(enumFilters, [&](const EnumFilter& filter) { return filter.id == id; });
}

const EnumFilter& ItemFilter::GetEnumFilter(int id) const {
    return Required(TryGetEnumFilter(id), QString::number(id));
}

} // namespace zemko
