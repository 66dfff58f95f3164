#pragma once
// Values by figure id, kept in the order the ids were first added (the order they are saved in), with
// look-ups by hash: the book and the draws ask about every figure of a catalogue of hundreds.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace knickets {

template <class V>
class IdMap {
public:
    const V* Find(const std::string& id) const {
        const auto at = index_.find(id);
        return at == index_.end() ? nullptr : &entries_[at->second].second;
    }
    V* Find(const std::string& id) {
        const auto at = index_.find(id);
        return at == index_.end() ? nullptr : &entries_[at->second].second;
    }
    /// Replaces the value; a new id goes to the end.
    void Set(const std::string& id, V value) {
        if (V* existing = Find(id)) {
            *existing = std::move(value);
            return;
        }
        index_.emplace(id, entries_.size());
        entries_.emplace_back(id, std::move(value));
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<std::string, V>> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace knickets
