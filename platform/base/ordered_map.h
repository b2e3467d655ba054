/*
 * Keeps key and value pairs in one vector, so iteration follows the order of insertion. Look-ups
 * by key go through the const Find, which scans from the front and compares keys with ==.
 * operator[] appends only after Find came back empty, which is what keeps the keys unique.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace zemko {

/// A small map that keeps its keys in the order they were first added. Look-ups are linear, and an
/// insertion or removal invalidates pointers to values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using value_type = Entry;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        // Going through operator[] makes a repeated key overwrite: {a,1}, {b,2}, {a,3} gives a=3,
        // b=2, with a still first.
        for (const auto& [key, value] : initial)
            (*this)[key] = value;
    }

    /// The value under `key`, which is added with its default when missing.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key))
            return *value;
        return entries.emplace_back(key, Value()).second;
    }

    const Value* Find(const Key& key) const {
        const auto found = std::find_if(begin(), end(), HasKey(key));
        return found == end() ? nullptr : &found->second;
    }
    // Casting const away is sound because this overload runs only on a non-const map, whose
    // entries are not const either.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    bool Remove(const Key& key) { return std::erase_if(entries, HasKey(key)) > 0; }

    std::vector<Key> Keys() const { return Column(&Entry::first); }
    std::vector<Value> Values() const { return Column(&Entry::second); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    // Compares the vectors, so order counts: a map filled a, b differs from one filled b, a.
    bool operator==(const OrderedMap&) const = default;

private:
    static auto HasKey(const Key& key) {
        // The key is captured by copy, so Remove still compares with the right key when its
        // argument refers to an entry that the erasure moves or overwrites.
        return [key](const Entry& entry) { return entry.first == key; };
    }

    template <class T>
    std::vector<T> Column(T Entry::*column) const {
        std::vector<T> result;
        result.reserve(size());
        for (const Entry& entry : entries)
            result.push_back(entry.*column);
        return result;
    }

    std::vector<Entry> entries;
};

} // namespace zemko
