#pragma once

#include "platform/base/ordered_map.h"
#include "platform/engine/runtime.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <vector>

/// Operations on lists (std::vector, QList). "No result" is a default-constructed element, so they
/// suit lists of pointers, numbers and texts. An element is always taken out by value: when an
/// equal one stands earlier, that one goes.
namespace zemko::ListExt {

template <class List>
using Element = std::ranges::range_value_t<List>;

template <class List, class Getter>
using Got = std::remove_cvref_t<std::invoke_result_t<Getter&, const Element<List>&>>;

namespace detail {

/// Calls `callable` with the element, and with its index too when it takes one.
template <class Callable, class T>
decltype(auto) CallWithIndex(Callable& callable, T& element, int index) {
    if constexpr (std::invocable<Callable&, T&, int>)
        return std::invoke(callable, element, index);
    else
        return std::invoke(callable, element);
}

template <class List>
bool Contains(const List& list, const Element<List>& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

/// -1 when absent.
template <class List>
int PositionOf(const List& list, const Element<List>& value) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class List>
Element<List> At(const List& list, qsizetype index) {
    if (index < 0 || index >= std::ssize(list))
        throw std::out_of_range("Index was out of range");
    return list[index];
}

template <class List>
Element<List> TakeByValue(List& list, qsizetype index) {
    if (list.empty())
        throw std::out_of_range("List is empty!");
    Element<List> taken = list[index];
    list.erase(std::ranges::find(list, taken));
    return taken;
}

template <class List, class Getter, class Value, class Better>
Element<List> Best(const List& list, Getter& getter, Value best, Better better) {
    Element<List> result{};
    for (const auto& element : list) {
        if (Value value = std::invoke(getter, element); better(value, best)) {
            best = std::move(value);
            result = element;
        }
    }
    return result;
}

/// Pointers, raw or smart, can be null; numbers, texts and records cannot.
template <class T>
bool IsNull(const T& value) {
    if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; })
        return value == nullptr;
    else
        return false;
}

template <class List>
int DrawIndex(const List& list) {
    return SharedRandom().Int(0, static_cast<int>(std::size(list)));
}

} // namespace detail

/// `action` takes the element and, optionally, its index.
template <class List, class Action>
void ForEach(List&& list, Action action) {
    for (int index = 0; auto& element : list)
        detail::CallWithIndex(action, element, index++);
}

/// Replaces the contents with `amount` copies of a value, or results of a creator.
template <class List, class Source>
void Fill(List& list, int amount, Source source) {
    list.clear();
    for (int count = 0; count < amount; ++count) {
        if constexpr (std::invocable<Source&>)
            list.push_back(source());
        else
            list.push_back(source);
    }
}

template <class List, class Predicate>
Element<List> Find(const List& list, Predicate accepts) {
    const auto found = std::ranges::find_if(list, accepts);
    return found == std::ranges::end(list) ? Element<List>{} : *found;
}

template <class List, class Predicate>
std::vector<Element<List>> FindAll(const List& list, Predicate accepts, int maxAmount = INT_MAX) {
    std::vector<Element<List>> found;
    for (const auto& element : list) {
        if (std::ssize(found) >= maxAmount)
            break;
        if (std::invoke(accepts, element))
            found.push_back(element);
    }
    return found;
}

template <class List, class Predicate>
bool HaveAny(const List& list, Predicate accepts) {
    return std::ranges::any_of(list, accepts);
}

/// The position of the first element equal to the first accepted one; -1 when none is accepted,
/// or when the accepted one is null.
template <class List, class Predicate>
int IndexOf(const List& list, Predicate accepts) {
    const auto found = std::ranges::find_if(list, accepts);
    if (found == std::ranges::end(list) || detail::IsNull(*found))
        return -1;
    return detail::PositionOf(list, *found);
}

/// `getter` takes the element and, optionally, its index.
template <class List, class Getter>
auto Map(const List& list, Getter getter) {
    std::vector<std::remove_cvref_t<decltype(detail::CallWithIndex(getter, *list.begin(), 0))>>
        result;
    for (int index = 0; const auto& element : list)
        result.push_back(detail::CallWithIndex(getter, element, index++));
    return result;
}

template <class List, class Getter>
auto ToArray(const List& list, Getter getter) {
    return Map(list, std::move(getter));
}

/// Of several elements with one key, the last wins. Keys keep the order of their first appearance.
template <class List, class KeyGetter, class ValueGetter = std::identity>
auto ToMap(const List& list, KeyGetter keyOf, ValueGetter valueOf = {}) {
    OrderedMap<Got<List, KeyGetter>, Got<List, ValueGetter>> map;
    for (const auto& element : list) {
        auto& slot = map[std::invoke(keyOf, element)];
        slot = std::invoke(valueOf, element);
    }
    return map;
}

template <class List, class KeyGetter, class ValueGetter = std::identity>
auto ToListMap(const List& list, KeyGetter keyOf, ValueGetter valueOf = {}) {
    OrderedMap<Got<List, KeyGetter>, std::vector<Got<List, ValueGetter>>> groups;
    for (const auto& element : list)
        groups[std::invoke(keyOf, element)].push_back(std::invoke(valueOf, element));
    return groups;
}

template <class List, class KeyGetter>
auto ToMapCount(const List& list, KeyGetter keyOf) {
    OrderedMap<Got<List, KeyGetter>, int> counts;
    for (const auto& element : list)
        ++counts[std::invoke(keyOf, element)];
    return counts;
}

/// The first element with the greatest value strictly above `initValue`.
template <class List, class Getter>
Element<List> Max(const List& list, Getter getter, Got<List, Getter> initValue) {
    return detail::Best(list, getter, std::move(initValue), std::greater());
}

/// The first element with the smallest value strictly below `initValue`.
template <class List, class Getter>
Element<List> Min(const List& list, Getter getter, Got<List, Getter> initValue) {
    return detail::Best(list, getter, std::move(initValue), std::less());
}

template <class List, class Getter>
Element<List> MaxBy(const List& list, Getter getter,
                    Got<List, Getter> maxValue = std::numeric_limits<Got<List, Getter>>::lowest()) {
    return Max(list, getter, maxValue);
}

template <class List, class Getter>
Element<List> MinBy(const List& list, Getter getter,
                    Got<List, Getter> minValue = std::numeric_limits<Got<List, Getter>>::max()) {
    return Min(list, getter, minValue);
}

template <class List, class Getter>
void SortAsc(List& list, Getter getter) {
    std::ranges::stable_sort(list, std::less(), getter);
}

template <class List, class Getter>
void SortDesc(List& list, Getter getter) {
    std::ranges::stable_sort(list, std::greater(), getter);
}

/// Pop(), Shift() and PopRandom() throw std::out_of_range on an empty list.
template <class List>
Element<List> Pop(List& list) {
    return detail::TakeByValue(list, std::ssize(list) - 1);
}

template <class List>
Element<List> Shift(List& list) {
    return detail::TakeByValue(list, 0);
}

template <class List>
Element<List> PopRandom(List& list) {
    return detail::TakeByValue(list, detail::DrawIndex(list));
}

template <class List>
Element<List> RemoveLast(List& list) {
    return list.empty() ? Element<List>{} : Pop(list);
}

template <class List>
List& Unshift(List& list, Element<List> element) {
    list.insert(list.begin(), std::move(element));
    return list;
}

template <class List, class Predicate>
Element<List> Remove(List& list, Predicate accepts) {
    const int index = IndexOf(list, accepts);
    return index < 0 ? Element<List>{} : detail::TakeByValue(list, index);
}

/// Removes every element equal to one of `subList`, and returns how many those were.
template <class List, std::ranges::range SubList>
int RemoveAll(List& list, const SubList& subList) {
    const auto removed = std::remove_if(list.begin(), list.end(), [&](const auto& element) {
        return detail::Contains(subList, element);
    });
    const auto count = static_cast<int>(list.end() - removed);
    list.erase(removed, list.end());
    return count;
}

/// Removes and returns the accepted elements.
template <class List, std::predicate<const Element<List>&> Predicate>
std::vector<Element<List>> RemoveAll(List& list, Predicate accepts) {
    auto accepted = FindAll(list, accepts);
    RemoveAll(list, accepted);
    return accepted;
}

/// Does nothing for an index outside the list.
template <class List>
void Replace(List& list, Element<List> element, int index) {
    if (index >= 0 && index < std::ssize(list))
        list[index] = std::move(element);
}

template <class List>
void Shuffle(List& list) {
    const auto size = static_cast<int>(list.size());
    for (int position = 0; position < size - 1; ++position)
        std::swap(list[position], list[SharedRandom().Int(position, size)]);
}

/// A random element that is not excluded. There is no result once there are as many exclusions as
/// elements, whatever they are: that is how a caller learns that it has used them all.
template <class List>
Element<List> Random(const List& list, const std::vector<Element<List>>& excepts = {}) {
    if (std::size(list) == 1 && (excepts.empty() || excepts.front() == Element<List>{}))
        return list[0];
    if (std::ssize(excepts) >= std::ssize(list))
        return {};
    const auto allowed =
        FindAll(list, [&](const auto& element) { return !detail::Contains(excepts, element); });
    return allowed.empty() ? Element<List>{} : allowed[detail::DrawIndex(allowed)];
}

/// Up to `amount` elements that are not excluded, drawn without replacement. When that is all of
/// them, they come in their own order.
template <class List>
std::vector<Element<List>> Random(const List& list, std::same_as<int> auto amount,
                                  const std::vector<Element<List>>& excepts = {}) {
    auto allowed =
        FindAll(list, [&](const auto& element) { return !detail::Contains(excepts, element); });
    if (amount >= std::ssize(allowed))
        return allowed;
    std::vector<Element<List>> drawn;
    Fill(drawn, amount, [&] { return PopRandom(allowed); });
    return drawn;
}

/// The element after `from`; the first one when `from` is absent.
template <class List>
Element<List> Next(const List& list, const Element<List>& from, bool loop = false) {
    const int next = detail::PositionOf(list, from) + 1;
    if (next < std::ssize(list))
        return list[next];
    return loop ? detail::At(list, 0) : Element<List>{};
}

/// The key after the key `from`. Without `loop`, the last key is followed by itself.
template <class List, std::invocable<const Element<List>&> Getter>
Got<List, Getter> Next(const List& list, const Got<List, Getter>& from, Getter keyOf,
                       bool loop = true) {
    const auto keys = Map(list, keyOf);
    const int next = detail::PositionOf(keys, from) + 1;
    return detail::At(keys, next < std::ssize(keys) ? next : loop ? 0 : next - 1);
}

/// The element before `from`. Throws std::out_of_range when `from` is absent.
template <class List>
Element<List> Prev(const List& list, const Element<List>& from, bool loop = false) {
    const int position = detail::PositionOf(list, from);
    if (position != 0)
        return detail::At(list, position - 1);
    return loop ? list.back() : Element<List>{};
}

/// With `allowLoop` it goes on from the first element, but never past its own start.
template <class List>
std::vector<Element<List>> SubList(const List& list, int fromIdx, int amount = INT_MAX,
                                   bool allowLoop = false) {
    const qsizetype size = std::ssize(list);
    std::vector<Element<List>> slice;
    if (fromIdx >= size)
        return slice;
    for (qsizetype step = 0; step < std::min<qsizetype>(amount, allowLoop ? size : size - fromIdx);
         ++step) {
        const qsizetype index = fromIdx + step;
        slice.push_back(detail::At(list, index < size ? index : index - size));
    }
    return slice;
}

} // namespace zemko::ListExt

/// The same kind of operations on fixed-size arrays.
namespace zemko::ArrayExt {

using ListExt::Find;
using ListExt::FindAll;
using ListExt::MinBy;
using ListExt::detail::Contains;

/// -1 when absent.
template <class Array>
int IndexOf(const Array& array, const ListExt::Element<Array>& value) {
    return ListExt::detail::PositionOf(array, value);
}

template <class Array>
void Fill(Array& array, const ListExt::Element<Array>& value) {
    std::ranges::fill(array, value);
}

/// A random element other than `except`, unless it is the only one. Without `except`, a random
/// element that is not null.
template <class Array>
ListExt::Element<Array> Random(const Array& array,
                               const std::optional<ListExt::Element<Array>>& except = {}) {
    if (std::size(array) == 1)
        return array[0];
    // Drawing again until the element is allowed is a draw among the allowed ones, which ends.
    return ListExt::Random(FindAll(array, [&](const auto& element) {
        return except ? element != *except : !ListExt::detail::IsNull(element);
    }));
}

} // namespace zemko::ArrayExt
