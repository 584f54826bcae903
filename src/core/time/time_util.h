#pragma once

#include <string_view>

#include "core/time/date_time.h"
#include "engine/routine/routine.h"

namespace qv {

struct TimeUtil {
    // The device's clock, which the player can set. Daily logic uses ITimeController::ActualTime instead.
    static DateTime Now();
    static DateTime UtcNow();

    static DateTime ToLocalTime(DateTime utc);
    static DateTime ToUniversalTime(DateTime local);

    // "26-12-17". The years that it reads are 2000 to 2099.
    static std::string ToSerializedDateFormat(DateTime date);
    static std::optional<DateTime> TryParseSerializedDate(std::string_view text);

    // From Unix time; DateTime::MinValue for zero or less, which stands for "never".
    static DateTime ToDateTimeUtc(std::int64_t seconds);
    static DateTime MillisecondsToDateTimeUtc(std::uint64_t milliseconds);

    // Unix seconds, never below zero. The first takes a local time, the second one that is already UTC.
    static std::int64_t ToSecondsUts(DateTime local);
    static std::int64_t UtcToSeconds(DateTime utc);

    // The start of a month, counted from the one that `date` shows; no zone is applied.
    static DateTime ToThisMonthDateUtc(DateTime date);
    static DateTime ToPrevMonthDateUtc(DateTime date);
    static DateTime ToNextMonthDateUtc(DateTime date);

    // Week 1 holds 1 January, and weeks start on Monday.
    static int GetWeekOfYear(DateTime date);

    static DateTime CutMilliseconds(DateTime date);
    static TimeSpan CutMilliseconds(TimeSpan span);

    // With no time to wait, it calls back in its first step.
    static Routine DelayedCall(double seconds, Action callback, bool isScaledTime = true);

    // Tests at once and then every 0.2 s. After a positive `timeOut` it ends without calling back.
    static Routine WaitUntil(std::function<bool()> isTrue, Action callback, double timeOut = 0);
};

}  // namespace qv
