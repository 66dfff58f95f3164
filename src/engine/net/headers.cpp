/*
 * Stores headers as a plain list searched from the front, which keeps their order. The constructor
 * and Merge both go through Set, so no name is held twice and the first match is the only one.
 */
#include "engine/net/headers.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
bool SameHeaderName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char may hold.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

Headers::Headers(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) Set(name, value);
}

void Headers::Set(std::string name, std::string value) {
    for (auto& entry : entries_) {
        if (SameHeaderName(entry.first, name)) {
            // Only the value changes: "Accept" set again as "ACCEPT" keeps its first spelling.
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(name), std::move(value));
}

// The pointer refers into the list, so use it before the list changes.
const std::string* Headers::Find(std::string_view name) const {
    for (const auto& entry : entries_)
        if (SameHeaderName(entry.first, name)) return &entry.second;
    return nullptr;
}

bool Headers::Remove(std::string_view name) {
    return std::erase_if(entries_, [&](const Entry& e) { return SameHeaderName(e.first, name); }) > 0;
}

void Headers::Merge(const Headers& other) {
    for (const auto& [name, value] : other.entries_) Set(name, value);
}

}  // namespace engine
