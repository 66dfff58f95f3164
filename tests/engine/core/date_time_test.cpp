// Dates: the calendar, the fixed text form, UTC and local, and the earliest date staying put.
#include <gtest/gtest.h>

#include "engine/core/date_time.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/time.hpp"

using namespace engine;

// 29 February is day 31 + 29 = 60, and Thursday is 4, counting Monday as 1. The date sits two
// seconds before March so that one small addition carries through every field up to the month.
TEST(DateTime, CalendarAndTextRoundTrip) {
    const DateTime d(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.DayOfWeek(), 4) << "a Thursday";
    EXPECT_EQ(d.ToString(), "2024-02-29 23:59:58");
    EXPECT_EQ(DateTime::Parse(d.ToString()), d);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::EPOCH_TICKS);
    EXPECT_EQ(d.AddSeconds(2).ToString(), "2024-03-01 00:00:00");
    // January 31 has no counterpart in February, so the day is cut back to the month's last, the
    // 29th in a leap year.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1).ToString(), "2024-02-29 00:00:00");
    // Parsing is strict: impossible days, missing seconds and a trailing zone letter are refused,
    // not repaired.
    for (const char* bad : {"", "2024-02-30 00:00:00", "yesterday", "2024-02-01 10:00", "2024-02-01 10:00:00Z"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    // A T between date and time is accepted as well as a space.
    EXPECT_TRUE(DateTime::Parse("2026-03-02T15:00:00"));
}

TEST(DateTime, KindsConvertButTheEarliestDateStays) {
    WallClock::SetUtcOffset(2 * 3600);
    const DateTime utc(2026, 3, 2, 13, 0, 0, DateKind::Utc);
    EXPECT_EQ(utc.ToLocal().ToString(), "2026-03-02 15:00:00");
    EXPECT_EQ(utc.ToLocal().ToUniversal(), utc);
    // Shifting by the offset would give two hours here and a negative count below. The earliest
    // date is left alone, so it still compares equal to Min() after either conversion.
    EXPECT_EQ(DateTime::Min().ToLocal().Ticks(), 0);
    EXPECT_EQ(DateTime::Min().ToUniversal().Ticks(), 0);
    EXPECT_EQ(DateTime::Max().ToLocal().Ticks(), DateTime::MAX_TICKS);
    // The same instant in two kinds differs by 7,200,000 ms, because the count is taken from the
    // date's own fields without undoing the offset.
    EXPECT_EQ(utc.ToLocal().ToUnixMilliseconds() - utc.ToUnixMilliseconds(), 2 * 3600 * 1000)
        << "epoch milliseconds ignore the kind";
    EXPECT_EQ(DateTime::Min() - TimeSpan::FromDays(1), DateTime::Min()) << "adding clamps";
    // The offset is global, so it goes back to zero for the tests that follow.
    WallClock::SetUtcOffset(0);
}

TEST(DateTime, SpansAsText) {
    // Days appear only when there are some, followed by a dot. The fraction appears only when it
    // is not zero, and then with seven digits, since one tick is a ten-millionth of a second. A
    // negative span has one sign in front of the whole text.
    const std::vector<std::pair<TimeSpan, std::string>> cases = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan::FromSeconds(3661), "01:01:01"},
        {TimeSpan::FromDays(2) + TimeSpan::FromHours(3), "2.03:00:00"},
        {-TimeSpan::FromSeconds(90.5), "-00:01:30.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(span.ToString(), text);
}

TEST(OrderedMap, KeepsFirstInsertionOrderAndMergesWithoutOverwriting) {
    OrderedMap<std::string, int> m;
    m["b"] = 1;
    m["a"] = 2;
    // Writing to an existing key changes the value but not its place, so b stays first.
    m["b"] = 3;
    OrderedMap<std::string, int> other;
    other["a"] = 9;
    other["c"] = 4;
    // The merge keeps a at 2 instead of taking 9, and appends c because it is new.
    m.MergeWithoutOverwrite(other);
    std::vector<std::pair<std::string, int>> seen(m.begin(), m.end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"b", 3}, {"a", 2}, {"c", 4}}));
}

TEST(DateTime, TheWallClockGoesBackToTheSystemsWhenAsked) {
    WallClock::Set(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365));
    WallClock::Advance(std::chrono::hours(5));
    WallClock::SetUtcOffset(9 * 3600);
    WallClock::UseSystem();
    // Any leftover from the set time would be decades and from the advance five hours, so a
    // one-second limit tells them apart from the delay between the two calls.
    const auto drift = WallClock::Now() - std::chrono::system_clock::now();
    EXPECT_LT(std::chrono::abs(drift), std::chrono::seconds(1)) << "neither the set time nor the advance stays";
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(WallClock::UtcOffsetSeconds(), local.tm_gmtoff) << "nor the time zone";
}
