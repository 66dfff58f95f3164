#pragma once
// A dotted version of two to four numbers (major.minor[.build[.revision]]). Parts compare in order,
// and a part that is absent counts lower than 0, so 1.0 < 1.0.0.
#include <compare>
#include <optional>
#include <string>

namespace knickets {

struct Version {
    static constexpr int ABSENT = -1;

    int major = 0;
    int minor = 0;
    int build = ABSENT;
    int revision = ABSENT;

    /// "1.2.0" and the like; nothing for text that is not two to four non-negative numbers.
    static std::optional<Version> Parse(const std::string& text);
    /// As many parts as were given: "1.2.0" prints as it was read.
    std::string ToString() const;

    constexpr auto operator<=>(const Version&) const = default;
};

}  // namespace knickets
