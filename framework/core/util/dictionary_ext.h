#pragma once

#include "platform/base/ordered_map.h"

#include <functional>

/// Operations on std::map, std::unordered_map and OrderedMap.
namespace zemko::DictionaryExt {

template <class Map, class Key>
auto& GetOrCreate(Map& map, const Key& key) {
    return map[key];
}

/// `creator` takes the key or nothing, and is called only when the key is absent.
template <class Map, class Key, class Creator>
auto& GetOrCreate(Map& map, const Key& key, Creator creator) {
    bool present = false;
    if constexpr (requires { map.Contains(key); })
        present = map.Contains(key);
    else
        present = map.contains(key);

    if (present)
        return map[key];
    if constexpr (std::invocable<Creator&, const Key&>)
        return map[key] = creator(key);
    else
        return map[key] = creator();
}

/// The entries whose key is accepted.
template <class Map, class Selector>
Map Filter(const Map& map, Selector accepts) {
    Map result;
    for (const auto& [key, value] : map) {
        if (accepts(key))
            result[key] = value;
    }
    return result;
}

/// When two keys convert to the same one, the later entry wins.
template <class Map, class KeyConverter, class ValueConverter>
auto Convert(const Map& map, KeyConverter convertKey, ValueConverter convertValue) {
    OrderedMap<std::remove_cvref_t<decltype(convertKey(map.begin()->first))>,
               std::remove_cvref_t<decltype(convertValue(map.begin()->second))>>
        result;
    for (const auto& [key, value] : map) {
        auto& slot = result[convertKey(key)];
        slot = convertValue(value);
    }
    return result;
}

template <class Map, class Converter>
auto ConvertValue(const Map& map, Converter convert) {
    return Convert(map, std::identity(), std::move(convert));
}

} // namespace zemko::DictionaryExt
