#pragma once
// Calendar time in 100 ns ticks since 0001-01-01 00:00:00, with a kind (UTC, local or unspecified).
// Comparing two dates, and their epoch milliseconds, ignore the kind. The earliest and latest dates
// survive conversion between UTC and local time (they stay where they are), so "never" stays never.
// Text is one fixed form, "2026-03-02 15:00:00": whole seconds, no zone marker, and it reads back.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double ms);
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3'600); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan Max() { return TimeSpan(INT64_MAX); }

    constexpr int64_t Ticks() const { return ticks_; }
    double TotalSeconds() const { return double(ticks_) / TICKS_PER_SECOND; }
    double TotalMilliseconds() const { return double(ticks_) / 10'000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3'600; }
    double TotalDays() const { return double(ticks_) / TICKS_PER_DAY; }
    // Whole parts, truncated towards zero.
    int Days() const { return int(ticks_ / TICKS_PER_DAY); }
    int Hours() const { return int(ticks_ / (3'600 * TICKS_PER_SECOND) % 24); }
    int Minutes() const { return int(ticks_ / (60 * TICKS_PER_SECOND) % 60); }
    int Seconds() const { return int(ticks_ / TICKS_PER_SECOND % 60); }

    /// "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the fraction only when not zero.
    std::string ToString() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }

private:
    int64_t ticks_ = 0;
};

enum class DateKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t EPOCH_TICKS = 621'355'968'000'000'000;  // 1970-01-01

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateKind kind) : ticks_(ticks), kind_(kind) {}
    /// A calendar date and time; out-of-range parts are a programming error and throw.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);

    static constexpr DateTime Min() { return DateTime(0, DateKind::Unspecified); }
    static constexpr DateTime Max() { return DateTime(MAX_TICKS, DateKind::Unspecified); }
    /// From the engine's wall clock, which tests and the driver can set.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static DateTime FromUnixMilliseconds(int64_t ms, DateKind kind = DateKind::Utc);
    /// Reads the fixed text form (also "2026-03-02T15:00:00" and a bare date); nothing when it is not a date.
    static std::optional<DateTime> Parse(const std::string& text, DateKind kind = DateKind::Unspecified);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateKind Kind() const { return kind_; }
    /// Milliseconds since 1970-01-01, whatever the kind, truncated towards zero.
    int64_t ToUnixMilliseconds() const { return (ticks_ - EPOCH_TICKS) / 10'000; }

    /// Local time from UTC or unspecified; the earliest and latest dates stay as they are.
    DateTime ToLocal() const;
    DateTime ToUniversal() const;
    DateTime WithKind(DateKind kind) const { return DateTime(ticks_, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(ticks_ / (3'600 * TimeSpan::TICKS_PER_SECOND) % 24); }
    int Minute() const { return int(ticks_ / (60 * TimeSpan::TICKS_PER_SECOND) % 60); }
    int Second() const { return int(ticks_ / TimeSpan::TICKS_PER_SECOND % 60); }
    int DayOfWeek() const { return int((ticks_ / TimeSpan::TICKS_PER_DAY + 1) % 7); }  // 0 is Sunday
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TICKS_PER_DAY, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TICKS_PER_DAY); }

    /// Adding clamps to the earliest and latest dates rather than wrapping.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMonths(int months) const;

    /// "2026-03-02 15:00:00": whole seconds, no zone marker.
    std::string ToString() const;
    /// "2026-03-02T15:00:00.000Z" style, with the zone marker its kind asks for.
    std::string ToIso8601() const;

    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

private:
    static DateTime Clamped(int64_t ticks, DateKind kind);
    int64_t ticks_ = 0;
    DateKind kind_ = DateKind::Unspecified;
};

}  // namespace engine
