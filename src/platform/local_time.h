#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The device's time zone, which is the one that TZ names. Safe from any thread.
namespace qv {

// What a calendar and a clock on the wall show.
struct CivilTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const CivilTime&) const = default;
};

CivilTime LocalFromUnix(std::int64_t unixSeconds);
CivilTime UtcFromUnix(std::int64_t unixSeconds);

// Fields out of range carry over, so day 32 is in the next month. When the clocks change, a time that
// comes twice gives the first of the two, and one that is skipped counts on from before the gap.
std::int64_t UnixFromLocal(const CivilTime& local);
std::int64_t UnixFromUtc(const CivilTime& utc);

// How far local time is ahead of UTC at that moment.
int UtcOffsetSeconds(std::int64_t unixSeconds);

// The form is 2026-12-17T10:00:00.
std::string FormatCivilTime(const CivilTime& time);
std::optional<CivilTime> ParseCivilTime(std::string_view text);

}  // namespace qv
