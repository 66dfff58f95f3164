/*
 * Turns engine dates into ISO 8601 text and back without losing 100 ns ticks. Parse walks the text
 * from left to right, taking the fixed 19 characters, then an optional fraction, then the suffix
 * that decides the date's kind, and refuses anything left over.
 */
#include "backend/shared/iso_date.hpp"

#include <cctype>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/time.hpp"

namespace Quillfen::Networking {

using engine::DateKind;
using engine::DateTime;
using engine::TimeSpan;

namespace {
constexpr size_t DATE_AND_TIME = 19;  // "2026-03-02T15:00:00"
constexpr int FRACTION_DIGITS = 7;    // 100 ns ticks
}  // namespace

std::string IsoDate::Format(const DateTime& date) {
    std::string text = date.ToString();
    // Overwrites the separator ToString puts after the ten characters of the date; Parse insists
    // on a T there.
    text[10] = 'T';
    const int64_t fraction = date.Ticks() % TimeSpan::TICKS_PER_SECOND;
    if (fraction != 0) {
        // Padding to seven digits keeps the place value: 500000 ticks become 0500000, then .05.
        // The trimming loop stops because a nonzero fraction has a nonzero digit.
        std::string digits = fmt::format("{:07d}", fraction);
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    if (date.Kind() == DateKind::Utc) {
        text += "Z";
    } else if (date.Kind() == DateKind::Local) {
        const int minutes = engine::WallClock::UtcOffsetSeconds() / 60;
        // The sign is written apart so the division works on a positive number: -210 minutes give
        // -03:30.
        text += fmt::format("{}{:02d}:{:02d}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
    }
    return text;
}

std::optional<DateTime> IsoDate::Parse(const std::string& text) {
    if (text.size() < DATE_AND_TIME || text[10] != 'T') return std::nullopt;
    auto date = DateTime::Parse(text.substr(0, DATE_AND_TIME));
    if (!date) return std::nullopt;
    size_t at = DATE_AND_TIME;
    int64_t ticks = date->Ticks();
    if (at < text.size() && text[at] == '.') {
        ++at;
        int64_t fraction = 0;
        int digits = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            // Digits past the seventh are skipped, not rounded.
            if (digits < FRACTION_DIGITS) fraction = fraction * 10 + (text[at] - '0'), ++digits;
            ++at;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to ticks: .5 is read as 5 and becomes 5000000, half a second.
        for (; digits < FRACTION_DIGITS; ++digits) fraction *= 10;
        ticks += fraction;
    }
    if (at == text.size()) return DateTime(ticks, DateKind::Unspecified);
    if (text[at] == 'Z' && at + 1 == text.size()) return DateTime(ticks, DateKind::Utc);
    if ((text[at] == '+' || text[at] == '-') && text.size() == at + 6 && text[at + 3] == ':') {
        // A positive offset is ahead of UTC and gets subtracted: 15:00 at +01:00 is 14:00 UTC.
        const int sign = text[at] == '-' ? -1 : 1;
        const int hours = std::atoi(text.substr(at + 1, 2).c_str());
        const int minutes = std::atoi(text.substr(at + 4, 2).c_str());
        // An offset names a moment: read it as UTC, then as this device's local time.
        const DateTime utc = DateTime(ticks, DateKind::Utc) - TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
        return utc.ToLocal();
    }
    return std::nullopt;
}

}  // namespace Quillfen::Networking
