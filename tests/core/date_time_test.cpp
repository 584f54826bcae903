/*
 * Pins down date arithmetic against literal results: conversion from Unix milliseconds, month
 * steps, extreme input and the split of a negative span. A case builds a value, applies one
 * operation and compares, and no state passes between tests. Bad numbers are expected to clamp to
 * the nearest valid date, while TryCreate refuses them.
 */
#include "core/time/date_time.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace qv {
namespace {

TEST(DateTime, KnowsTheCalendar) {
    const struct {
        std::int64_t unixMilliseconds;
        const char* text;
        DayOfWeek weekday;
        int dayOfYear;
        int daysInMonth;
    } cases[] = {
        {0, "1970-01-01 00:00:00", DayOfWeek::Thursday, 1, 31},
        {-1, "1969-12-31 23:59:59", DayOfWeek::Wednesday, 365, 31},
        {1'709'210'096'000, "2024-02-29 12:34:56", DayOfWeek::Thursday, 60, 29},
        {4'107'456'000'000, "2100-02-28 00:00:00", DayOfWeek::Sunday, 59, 28},
        {INT64_MIN, "0001-01-01 00:00:00", DayOfWeek::Monday, 1, 31},
        {INT64_MAX, "9999-12-31 23:59:59", DayOfWeek::Friday, 365, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // -1 ms lands in the second before the epoch, so rounding goes down, not towards zero.
        // INT64_MIN and INT64_MAX stop at the ends of years 1 and 9999.
        const DateTime t = DateTime::FromUnixMilliseconds(c.unixMilliseconds);
        EXPECT_EQ(t.ToString(), c.text);
        EXPECT_EQ(t.DayOfWeek(), c.weekday);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(t.DaysInMonth(), c.daysInMonth);
        EXPECT_EQ(t.Date(), DateTime(t.Year(), t.Month(), t.Day()));
    }
}

TEST(DateTime, AddsMonthsWithinTheNewMonth) {
    // February has no 31st, so the day drops to 29 in leap year 2024 and the hour stays.
    EXPECT_EQ(DateTime(2024, 1, 31, 9).AddMonths(1), DateTime(2024, 2, 29, 9));
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-1), DateTime(2023, 12, 15));
    EXPECT_EQ(DateTime(2024, 12, 15).AddMonths(13), DateTime(2026, 1, 15));
}

TEST(DateTime, SurvivesAnyNumber) {
    const DateTime now(2026, 12, 17);
    EXPECT_EQ(now.AddDays(INT_MAX), DateTime::MaxValue());
    EXPECT_EQ(now.AddMonths(INT_MAX), DateTime::MaxValue());
    EXPECT_EQ(now.AddMonths(INT_MIN), DateTime::MinValue());
    EXPECT_EQ(now.AddMilliseconds(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(now.AddSeconds(-INFINITY), DateTime::MinValue());
    EXPECT_EQ(now.AddSeconds(NAN), now);
    // Each part clamps by itself: year to 9999, month to 1, day 99 to 31, hour 24 to 23.
    EXPECT_EQ(DateTime(INT_MAX, INT_MIN, 99, 24), DateTime(9999, 1, 31, 23));
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29));
    EXPECT_EQ(DateTime::TryCreate(2024, 2, 29), DateTime(2024, 2, 29));
}

TEST(TimeSpan, SplitsIntoPartsWithTheSignOfTheWhole) {
    // The gap is 26 h 5 min 3.9 s, or 93'903.9 s; whole seconds are cut towards zero, giving
    // -93'903.
    const TimeSpan span = DateTime(2026, 12, 31, 22) - DateTime(2027, 1, 2, 0, 5, 3, 900);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()),
              std::tuple(-1, -2, -5, -3));
    EXPECT_EQ(span.Abs().WholeHours(), 26);
    EXPECT_EQ(span.WholeSeconds(), -93'903);
}

}  // namespace
}  // namespace qv
