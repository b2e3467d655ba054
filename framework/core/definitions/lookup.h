#pragma once

#include <QString>

#include <algorithm>
#include <vector>

/// Searches in the lists of a definition table. They hand out pointers into the list, and null for
/// "none".
namespace zemko {

/// The first record whose `field` equals `value`.
template <class List, class Field, class Value>
auto* FindBy(List& list, Field field, const Value& value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

template <class List>
auto* FindById(List& list, int id) {
    return FindBy(list, &List::value_type::id, id);
}

template <class List>
auto* FindByName(List& list, const QString& name) {
    return FindBy(list, &List::value_type::name, name);
}

template <class List, class Predicate>
auto* FindLast(List& list, Predicate accepts) {
    const auto found = std::find_if(list.rbegin(), list.rend(), accepts);
    return found == list.rend() ? nullptr : &*found;
}

/// A field of a record that was looked up; empty when there was none.
template <class Record, class Field, class Base>
Field FieldOf(const Record* record, Field Base::*field) {
    return record ? record->*field : Field();
}

/// Every record that `accepts`, in list order.
template <class List, class Predicate>
std::vector<const typename List::value_type*> FindWhere(const List& list, Predicate accepts) {
    std::vector<const typename List::value_type*> found;
    for (const auto& record : list) {
        if (accepts(record))
            found.push_back(&record);
    }
    return found;
}

template <class List>
std::vector<const typename List::value_type*> PointersTo(const List& list) {
    return FindWhere(list, [](const auto&) { return true; });
}

/// Removes the first record with that id.
template <class List>
void RemoveById(List& list, int id) {
    if (const auto found = std::ranges::find(list, id, &List::value_type::id); found != list.end())
        list.erase(found);
}

} // namespace zemko
