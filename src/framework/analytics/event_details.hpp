#pragma once
// The details of an analytics event: parameter names to values, in the order they were added.
// Enumeration values go in as their names.
#include <string>

#include "engine/core/ordered_map.hpp"
#include "engine/device/analytics_sink.hpp"

namespace knickets {

using EventValue = engine::AnalyticsValue;
using EventDetails = engine::OrderedMap<std::string, EventValue>;

/// A value as text: numbers in their short form, bools as "True" and "False".
std::string EventValueText(const EventValue& value);
/// The details as the sink takes them.
engine::AnalyticsDetails ToSinkDetails(const EventDetails& details);

}  // namespace knickets
