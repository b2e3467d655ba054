#pragma once

#include "framework/data/definitions/conditions.h"
#include "framework/data/definitions/item_properties.h"

namespace zemko {

struct ItemDetail;

struct StatFilter {
    /// The four orderings take ints only, and throw for a Float.
    bool Satify(const StatDetail& stat) const;

    /// The stat's name.
    QString name;
    CompareFunc type = CompareFunc::None;
    StatValue value;
};
BOOST_DESCRIBE_STRUCT(StatFilter, (), (name, type, value))

BOOST_DEFINE_ENUM_CLASS(MatchType, Or, Must)

struct EnumFilter {
    EnumFilter() = default;
    explicit EnumFilter(const EnumPropertyDefinition& property)
        : id(property.id), definitionId(property.definitionId) {}

    int id = 0;
    int definitionId = 0;
    QString value;
    MatchType matchType = MatchType::Or;
};
BOOST_DESCRIBE_STRUCT(EnumFilter, (), (id, definitionId, value, matchType))

/// What an author has set to narrow down a list of item entries. Of filters that share a name or an
/// id, the last one counts.
class ItemFilter {
public:
    std::vector<StatFilter> StatFilters() const { return statFilters; }
    void AddStatFilter(StatFilter filter) { statFilters.push_back(std::move(filter)); }
    void RemoveStatFilter(const QString& name);
    const StatFilter* TryGetStatFilter(const QString& name) const;
    /// Throws when there is none.
    const StatFilter& GetStatFilter(const QString& name) const;

    std::vector<EnumFilter> EnumFilters() const { return enumFilters; }
    void AddEnumFilter(EnumFilter filter) { enumFilters.push_back(std::move(filter)); }
    void RemoveEnumFilter(int id);
    const EnumFilter* TryGetEnumFilter(int id) const;
    /// Throws when there is none.
    const EnumFilter& GetEnumFilter(int id) const;

    QString searchName;
    int itemDefininitionId = -1;
    bool show = false;
    std::vector<const ItemDetail*> filteredItems;

private:
    std::vector<StatFilter> statFilters;
    std::vector<EnumFilter> enumFilters;

    BOOST_DESCRIBE_CLASS(ItemFilter, (), (searchName, itemDefininitionId, show), (),
                         (statFilters, enumFilters))
};

} // namespace zemko
