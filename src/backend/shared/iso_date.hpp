#pragma once
// Dates on the wire: ISO 8601 with up to seven fraction digits, "Z" for UTC, an offset for local time
// and no marker for a date of no stated kind.
#include <optional>
#include <string>

#include "engine/core/date_time.hpp"

namespace Quillfen::Networking {

class IsoDate {
public:
    static std::string Format(const engine::DateTime& date);
    /// Nothing when the text is not such a date.
    static std::optional<engine::DateTime> Parse(const std::string& text);
};

}  // namespace Quillfen::Networking
