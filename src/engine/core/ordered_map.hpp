#pragma once
// A map that keeps its keys in the order they were first added, as saved records and event details
// need. Small: look-ups walk the list, which is quicker than hashing for the dozen keys these hold.
#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    V& operator[](const K& key) {
        if (auto it = FindIt(key); it != entries_.end()) return it->second;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    /// Sets the value; an existing key keeps its place.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    /// Adds the key only when it is absent; true when it was added.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    bool Contains(const K& key) const { return FindIt(key) != entries_.end(); }
    const V* Find(const K& key) const {
        auto it = FindIt(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    V* Find(const K& key) {
        auto it = FindIt(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool Erase(const K& key) {
        auto it = FindIt(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    /// Adds the other's keys that this one lacks, keeping every value already here.
    void MergeWithoutOverwrite(const OrderedMap& other) {
        for (const auto& [k, v] : other.entries_) TryAdd(k, v);
    }
    void Clear() { entries_.clear(); }
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    auto FindIt(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.first == key; });
    }
    auto FindIt(const K& key) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    }
    std::vector<Entry> entries_;
};

}  // namespace engine
