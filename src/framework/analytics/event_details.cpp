/*
 * Converts event values to text and copies details into the sink's own container, pair by pair.
 */
#include "framework/analytics/event_details.hpp"

#include <fmt/format.h>

namespace knickets {

std::string EventValueText(const EventValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int32_t>(&value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<float>(&value)) return fmt::format("{}", *real);
    // Bool is the untested last case: a value of some further type would make std::get throw
    // std::bad_variant_access.
    return std::get<bool>(value) ? "True" : "False";
}

engine::AnalyticsDetails ToSinkDetails(const EventDetails& details) {
    return {details.begin(), details.end()};
}

}  // namespace knickets
