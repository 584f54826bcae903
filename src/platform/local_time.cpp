/*
 * Converts between Unix seconds and calendar fields, in UTC or in the local zone. Local
 * conversions are built from the UTC ones plus the offset that UtcOffsetSeconds finds for a
 * moment.
 */
#include "platform/local_time.h"

#include <fmt/format.h>

#include <ctime>

namespace qv {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

CivilTime FromFields(const std::tm& fields) {
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
            fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

}  // namespace

CivilTime LocalFromUnix(std::int64_t unixSeconds) {
    return UtcFromUnix(unixSeconds + UtcOffsetSeconds(unixSeconds));
}

CivilTime UtcFromUnix(std::int64_t unixSeconds) {
    const std::time_t moment = unixSeconds;
    std::tm fields{};
    gmtime_r(&moment, &fields);
    return FromFields(fields);
}

// mktime would settle a repeated hour by whatever it was last asked.
std::int64_t UnixFromLocal(const CivilTime& local) {
    // Reads the local fields as if they were UTC. The offsets a day to either side are then the
    // candidates for the one to subtract.
    const std::int64_t wall = UnixFromUtc(local);
    const int before = UtcOffsetSeconds(wall - kSecondsPerDay);
    const int after = UtcOffsetSeconds(wall + kSecondsPerDay);
    // Say the offset goes from +1 h to +2 h at 01:00 UTC. For 10:00 the new offset fits and gives
    // 08:00 UTC. For the skipped 02:30 neither fits, so the old one gives 01:30 UTC, shown as
    // 03:30. In a repeated hour the old one fits and wins.
    const bool isAfterChange =
        UtcOffsetSeconds(wall - before) != before && UtcOffsetSeconds(wall - after) == after;
    return wall - (isAfterChange ? after : before);
}

std::int64_t UnixFromUtc(const CivilTime& utc) {
    std::tm fields{.tm_sec = utc.second,
                   .tm_min = utc.minute,
                   .tm_hour = utc.hour,
                   .tm_mday = utc.day,
                   .tm_mon = utc.month - 1,
                   .tm_year = utc.year - 1900};
    return timegm(&fields);
}

int UtcOffsetSeconds(std::int64_t unixSeconds) {
    // The zone may have changed since the last call.
    tzset();
    const std::time_t moment = unixSeconds;
    std::tm fields{};
    localtime_r(&moment, &fields);
    return static_cast<int>(fields.tm_gmtoff);
}

std::string FormatCivilTime(const CivilTime& time) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour,
                       time.minute, time.second);
}

std::optional<CivilTime> ParseCivilTime(std::string_view text) {
    std::tm fields{};
    const std::string terminated(text);
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    const CivilTime time = FromFields(fields);
    // Refuses leftover text and impossible dates: 2026-02-30 comes back from the round trip as 2
    // March and so differs.
    if (!rest || *rest || UtcFromUnix(UnixFromUtc(time)) != time) return {};
    return time;
}

}  // namespace qv
