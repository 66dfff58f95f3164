#include "framework/util/time_formatter.hpp"

#include "framework/localization/localization.hpp"
#include "framework/localization/term_format.hpp"

namespace knickets {

namespace {
/// A count with its unit in the player's language ("5h", "5時間"); the short English one without a table.
std::string Counted(int value, const char* term, const char* english) {
    const std::string number = std::to_string(value);
    const std::optional<std::string> words = Localization::Get(term);
    return words && !words->empty() ? FormatTerm(*words, {number}) : number + english;
}
}  // namespace

std::string TimeFormatter::GetString(engine::TimeSpan time, int terms) {
    if (time < engine::TimeSpan{}) time = engine::TimeSpan{};
    const int days = time.Days();
    const int hours = time.Hours();
    const int minutes = time.Minutes();
    const int seconds = time.Seconds();

    std::string text;
    // Every part that counts uses up a term, written or not.
    const auto part = [&](int value, const char* term, const char* english) {
        if (terms-- > 0) text += Counted(value, term, english) + " ";
    };
    if (days > 0) {
        part(days, "Time/Days", "d");
        part(hours, "Time/Hours", "h");
    } else if (hours >= 1) {
        part(hours, "Time/Hours", "h");
    }
    if (minutes > 0 || hours > 0 || days > 0) part(minutes, "Time/Minutes", "m");
    part(seconds, "Time/Seconds", "s");
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace knickets
