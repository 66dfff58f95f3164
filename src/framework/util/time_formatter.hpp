#pragma once
// Short countdown labels: at most `terms` parts of "1d 5h 30m 10s", largest first, each unit in the
// player's language.
#include <string>

#include "engine/core/date_time.hpp"

namespace knickets {

class TimeFormatter {
public:
    static std::string GetString(engine::TimeSpan time, int terms = 2);
};

}  // namespace knickets
