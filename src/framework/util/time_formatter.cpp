#include "framework/util/time_formatter.hpp"

namespace knickets {

std::string TimeFormatter::GetString(engine::TimeSpan time, int terms) {
    if (time < engine::TimeSpan{}) time = engine::TimeSpan{};
    const int days = time.Days();
    const int hours = time.Hours();
    const int minutes = time.Minutes();
    const int seconds = time.Seconds();

    std::string text;
    // Every part that counts uses up a term, written or not.
    const auto part = [&](int value, const char* unit) {
        if (terms-- > 0) text += std::to_string(value) + unit;
    };
    if (days > 0) {
        part(days, "d ");
        part(hours, "h ");
    } else if (hours >= 1) {
        part(hours, "h ");
    }
    if (minutes > 0 || hours > 0 || days > 0) part(minutes, "m ");
    part(seconds, "s ");
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace knickets
