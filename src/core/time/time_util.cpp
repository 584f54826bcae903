/*
 * Converts between Unix time, UTC, the device's local time and short date strings, and supplies
 * two timer routines. Now is UtcNow passed through ToLocalTime, and ToSecondsUts goes back through
 * ToUniversalTime and UtcToSeconds. A DateTime carries no mark of its zone here, so the caller
 * must know which kind it holds.
 */
#include "core/time/time_util.h"

#include <fmt/format.h>

#include "engine/loop/engine.h"
#include "platform/local_time.h"

namespace qv {

namespace {

// Reads index and index + 1 unchecked, so the caller must test the length first.
std::optional<int> TwoDigitsAt(std::string_view text, std::size_t index) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!isDigit(text[index]) || !isDigit(text[index + 1])) return std::nullopt;
    return (text[index] - '0') * 10 + (text[index + 1] - '0');
}

}  // namespace

DateTime TimeUtil::Now() {
    return ToLocalTime(UtcNow());
}

DateTime TimeUtil::UtcNow() {
    return DateTime::FromUnixMilliseconds(Engine::Current().GetClock().UnixMillis());
}

// The offset is looked up for the given instant, not for today, so a date in another season gets
// its own.
DateTime TimeUtil::ToLocalTime(DateTime utc) {
    return utc.AddSeconds(UtcOffsetSeconds(utc.UnixMilliseconds() / TimeSpan::kSecond));
}

DateTime TimeUtil::ToUniversalTime(DateTime local) {
    // The conversion works in whole seconds, so the milliseconds are added back afterwards.
    const std::int64_t seconds = UnixFromLocal(
        {local.Year(), local.Month(), local.Day(), local.Hour(), local.Minute(), local.Second()});
    return DateTime::FromUnixMilliseconds(seconds * TimeSpan::kSecond + local.Millisecond());
}

std::string TimeUtil::ToSerializedDateFormat(DateTime date) {
    return fmt::format("{:02}-{:02}-{:02}", date.Year() % 100, date.Month(), date.Day());
}

std::optional<DateTime> TimeUtil::TryParseSerializedDate(std::string_view text) {
    if (text.size() != 8 || text[2] != '-' || text[5] != '-') return std::nullopt;
    const auto year = TwoDigitsAt(text, 0);
    const auto month = TwoDigitsAt(text, 3);
    // Only digits are tested here: "26-02-30" gets this far, and TryCreate has the last word on
    // the date.
    const auto day = TwoDigitsAt(text, 6);
    if (!year || !month || !day) return std::nullopt;
    return DateTime::TryCreate(2000 + *year, *month, *day);
}

DateTime TimeUtil::ToDateTimeUtc(std::int64_t seconds) {
    if (seconds <= 0) return DateTime::MinValue();
    return DateTime::FromUnixMilliseconds(0).AddSeconds(static_cast<double>(seconds));
}

DateTime TimeUtil::MillisecondsToDateTimeUtc(std::uint64_t milliseconds) {
    if (milliseconds == 0) return DateTime::MinValue();
    // Clamped while still unsigned, because a huge value cast first could turn negative.
    constexpr auto kLatest = static_cast<std::uint64_t>(DateTime::MaxValue().UnixMilliseconds());
    return DateTime::FromUnixMilliseconds(static_cast<std::int64_t>(std::min(milliseconds, kLatest)));
}

std::int64_t TimeUtil::ToSecondsUts(DateTime local) {
    return UtcToSeconds(ToUniversalTime(local));
}

std::int64_t TimeUtil::UtcToSeconds(DateTime utc) {
    return std::max<std::int64_t>(0, utc.UnixMilliseconds() / TimeSpan::kSecond);
}

DateTime TimeUtil::ToThisMonthDateUtc(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

DateTime TimeUtil::ToPrevMonthDateUtc(DateTime date) {
    // Going to day 1 first means that 31 March steps to 1 February without meeting a missing day.
    return ToThisMonthDateUtc(date).AddMonths(-1);
}

DateTime TimeUtil::ToNextMonthDateUtc(DateTime date) {
    return ToThisMonthDateUtc(date).AddMonths(1);
}

int TimeUtil::GetWeekOfYear(DateTime date) {
    // Turns Sunday = 0 into Monday = 0. 1 January 2021 is a Friday, so 4: 3 January gives (2 + 4)
    // / 7 + 1 = 1, and Monday the 4th gives week 2.
    const int daysSinceMonday = (static_cast<int>(DateTime(date.Year(), 1, 1).DayOfWeek()) + 6) % 7;
    return (date.DayOfYear() - 1 + daysSinceMonday) / 7 + 1;
}

DateTime TimeUtil::CutMilliseconds(DateTime date) {
    return date.AddMilliseconds(-date.Millisecond());
}

TimeSpan TimeUtil::CutMilliseconds(TimeSpan span) {
    return TimeSpan::FromMilliseconds(span.WholeSeconds() * TimeSpan::kSecond);
}

Routine TimeUtil::DelayedCall(double seconds, Action callback, bool isScaledTime) {
    // Without a callback it ends at once, without waiting.
    if (!callback) co_return;
    if (seconds > 0) {
        Wait delay = isScaledTime ? WaitSeconds(seconds) : WaitRealSeconds(seconds);
        co_await delay;
    }
    callback();
}

Routine TimeUtil::WaitUntil(std::function<bool()> isTrue, Action callback, double timeOut) {
    constexpr double kInterval = 0.2;
    for (int tests = 1; !isTrue(); ++tests) {
        // Gives up before a wait that would pass the limit: with 0.5 it tests at 0, 0.2 and 0.4 s,
        // then ends.
        if (timeOut > 0 && tests * kInterval > timeOut) co_return;
        co_await WaitSeconds(kInterval);
    }
    Call(callback);
}

}  // namespace qv
