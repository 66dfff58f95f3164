/*
 * Converts between tick counts and calendar dates, and formats and parses both. A DateTime stores
 * only ticks and a kind; year, month and day are computed on demand through CivilOf(), and the
 * calendar constructor goes the other way through DaysFromCivil(). Those two helpers count days
 * from 1970, so DAYS_TO_EPOCH shifts between them and ticks, which count from year 1. Shifts
 * between zones and added spans are clamped to the range from 0 to MAX_TICKS.
 */
#include "engine/core/date_time.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/time.hpp"

namespace engine {

namespace {
constexpr int64_t DAYS_TO_EPOCH = 719'162;  // 0001-01-01 to 1970-01-01
constexpr int64_t TICKS_PER_MS = 10'000;

// Days between 1970-01-01 and a civil date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Rounds down for negative years too: year -1 belongs to era -1, not era 0. An era is 400
    // years, after which the calendar repeats.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0. The division reproduces the uneven month lengths: 1
    // April gives (153 * 1 + 2) / 5 = 31, the days of March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 days separate 0000-03-01 from 1970-01-01. For 2000-03-01
    // the era is 5 and `doe` is 0, so the result is 730485 - 719468 = 11017.
    return era * 146'097 + static_cast<int64_t>(doe) - 719'468;
}

struct Civil {
    int year;
    unsigned month, day;
};
// The inverse of DaysFromCivil(), with the same March-based eras.
Civil CivilFromDays(int64_t z) {
    z += 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const unsigned doe = static_cast<unsigned>(z - era * 146'097);
    // Takes out the leap days before dividing by 365. On the era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, a year too far.
    const unsigned yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the following civil year, undoing the shift made at the
    // start of DaysFromCivil().
    return {static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2)), m, d};
}

Civil CivilOf(int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TICKS_PER_DAY - DAYS_TO_EPOCH);
}

// `month` must be 1 to 12, as it indexes the table. 2000 is a leap year and 1900 is not.
int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

int64_t OffsetTicks() {
    return int64_t(WallClock::UtcOffsetSeconds()) * TimeSpan::TICKS_PER_SECOND;
}
}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounds to the nearest tick, so a product that lands just under a whole tick is not cut down
    // by one.
    return TimeSpan(static_cast<int64_t>(std::llround(seconds * TICKS_PER_SECOND)));
}
TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return TimeSpan(static_cast<int64_t>(std::llround(ms * 10'000)));
}

// For example, minus 90061.5 seconds gives "-1.01:01:01.5000000".
std::string TimeSpan::ToString() const {
    const bool negative = ticks_ < 0;
    // The magnitude in unsigned arithmetic, so the most negative span is fine too.
    const uint64_t t = negative ? uint64_t(0) - uint64_t(ticks_) : uint64_t(ticks_);
    const uint64_t days = t / TICKS_PER_DAY;
    const uint64_t hours = t / (3'600 * uint64_t(TICKS_PER_SECOND)) % 24;
    const uint64_t minutes = t / (60 * uint64_t(TICKS_PER_SECOND)) % 60;
    const uint64_t seconds = t / TICKS_PER_SECOND % 60;
    const uint64_t fraction = t % TICKS_PER_SECOND;
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%s", negative ? "-" : "");
    if (days) n += std::snprintf(buffer + n, sizeof buffer - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buffer + n, sizeof buffer - n, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(hours),
                       static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds));
    // Padded to seven digits, since one tick is .0000001 of a second.
    if (fraction) std::snprintf(buffer + n, sizeof buffer - n, ".%07llu", static_cast<unsigned long long>(fraction));
    return buffer;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : kind_(kind) {
    // The order matters: the month is checked before DaysInMonth() uses it as an index.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::invalid_argument("not a date");
    const int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day)) + DAYS_TO_EPOCH;
    // 1970-01-01 is 719162 days, which gives exactly EPOCH_TICKS.
    ticks_ =
        days * TimeSpan::TICKS_PER_DAY + (int64_t(hour) * 3'600 + minute * 60 + second) * TimeSpan::TICKS_PER_SECOND;
}

DateTime DateTime::Clamped(int64_t ticks, DateKind kind) {
    return DateTime(ticks < 0 ? 0 : (ticks > MAX_TICKS ? MAX_TICKS : ticks), kind);
}

DateTime DateTime::UtcNow() {
    const auto since = WallClock::Now().time_since_epoch();
    const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return FromUnixMilliseconds(ms, DateKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms, DateKind kind) {
    return Clamped(EPOCH_TICKS + ms * TICKS_PER_MS, kind);
}

DateTime DateTime::ToLocal() const {
    if (kind_ == DateKind::Local) return *this;
    // The two ends only change kind. Shifted by two hours, tick 0 would become 02:00 and no longer
    // equal Min().
    if (ticks_ == 0 || ticks_ == MAX_TICKS) return WithKind(DateKind::Local);
    return Clamped(ticks_ + OffsetTicks(), DateKind::Local);
}

DateTime DateTime::ToUniversal() const {
    if (kind_ == DateKind::Utc) return *this;
    if (ticks_ == 0 || ticks_ == MAX_TICKS) return WithKind(DateKind::Utc);
    return Clamped(ticks_ - OffsetTicks(), DateKind::Utc);
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return int(CivilOf(ticks_).month);
}
int DateTime::Day() const {
    return int(CivilOf(ticks_).day);
}

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(ticks_);
    // Subtracting day numbers takes care of leap years: 1 March 2024 is 60 days after 1 January,
    // so day 61.
    return int(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::operator+(TimeSpan span) const {
    const int64_t t = span.Ticks();
    // Compares against the remaining room before adding, so a huge span such as TimeSpan::Max()
    // cannot overflow the sum.
    if (t > 0 && ticks_ > MAX_TICKS - t) return DateTime(MAX_TICKS, kind_);
    if (t < 0 && ticks_ < -t) return DateTime(0, kind_);
    return DateTime(ticks_ + t, kind_);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilOf(ticks_);
    // Months counted from year 0 with January as 0, so division and remainder carry across years.
    // January 2024 plus 1 is 24289, which is year 2024, remainder 1, February.
    int total = c.year * 12 + int(c.month) - 1 + months;
    int year = total / 12, month = total % 12 + 1;
    // Returns before `month` is used, because a negative total leaves a remainder that is no valid
    // month.
    if (year < 1) return DateTime(0, kind_);
    if (year > 9999) return DateTime(MAX_TICKS, kind_);
    // A day the target month lacks becomes its last: 31 January 2024 plus one month is 29
    // February.
    const int day = std::min(int(c.day), DaysInMonth(year, month));
    // The constructor takes whole seconds, so the time is added as ticks to keep its fraction.
    return DateTime(year, month, day, 0, 0, 0, kind_) + TimeOfDay();
}

std::string DateTime::ToString() const {
    const Civil c = CivilOf(ticks_);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                  Second());
    return buffer;
}

std::string DateTime::ToIso8601() const {
    const Civil c = CivilOf(ticks_);
    const int ms = int(ticks_ / TICKS_PER_MS % 1000);
    char buffer[48];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03d", c.year, c.month, c.day, Hour(),
                          Minute(), Second(), ms);
    // An unspecified kind gets no marker, as its zone is unknown.
    if (kind_ == DateKind::Utc) {
        std::snprintf(buffer + n, sizeof buffer - n, "Z");
    } else if (kind_ == DateKind::Local) {
        const int offset = WallClock::UtcOffsetSeconds() / 60;
        // The sign is printed apart from the absolute parts, so -330 minutes reads "-05:30"
        // without a second minus.
        std::snprintf(buffer + n, sizeof buffer - n, "%c%02d:%02d", offset < 0 ? '-' : '+', std::abs(offset) / 60,
                      std::abs(offset) % 60);
    }
    return buffer;
}

std::optional<DateTime> DateTime::Parse(const std::string& text, DateKind kind) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, consumed = 0;
    char sep = ' ';
    // %n does not add to the returned count, so a full match is 7. `consumed` then exposes
    // trailing text: "2026-03-02T15:00:00Z" matches 19 of its 20 characters and is refused.
    const int got = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &consumed);
    if (got == 3) {
        h = mi = s = 0;
    } else if (got != 7 || (sep != ' ' && sep != 'T') || consumed != static_cast<int>(text.size())) {
        return std::nullopt;
    }
    // A bare date must fill ten characters, so "2026-3-2" is refused.
    if (got == 3 && text.size() != 10) return std::nullopt;
    // The constructor does the range checks, so a date such as 2026-02-30 ends up as nullopt.
    try {
        return DateTime(y, mo, d, h, mi, s, kind);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace engine
