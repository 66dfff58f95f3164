#pragma once
// HTTP header lists: kept in the order they were first set, and a later value for a name replaces
// the earlier one whatever its letter case, so a caller's header takes the place of a fixed one.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Headers {
public:
    using Entry = std::pair<std::string, std::string>;

    Headers() = default;
    Headers(std::initializer_list<Entry> entries);

    /// Sets a header; an existing one of the same name (any case) keeps its place and takes the new value.
    void Set(std::string name, std::string value);
    /// The value, or null when the header is not set.
    const std::string* Find(std::string_view name) const;
    bool Remove(std::string_view name);
    /// Sets every header of `other`, in its order.
    void Merge(const Headers& other);

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
