/*
 * Checks the conversion between local civil time and Unix time around changes of the clock, and
 * the parser's refusal of malformed or impossible times. Each row is converted to a moment and
 * back, in UTC and in its zone.
 */
#include "platform/local_time.h"

#include <gtest/gtest.h>

#include "support/time_zone.h"

namespace qv {
namespace {

TEST(LocalTimeTest, FollowsTheZoneThroughItsChanges) {
    // shown differs from local where the clock skips that time. Berlin jumps from 02:00 to 03:00,
    // so 02:30 is read with the winter offset, 01:30 UTC, and shown as 03:30. In October 02:30
    // happens twice, and the first, in summer time, is taken: 00:30 UTC.
    const struct {
        const char* zone;
        const char* local;
        const char* utc;
        const char* shown = local;
    } cases[] = {
        {"Asia/Kolkata", "2027-01-01T00:00:00", "2026-12-31T18:30:00"},
        {"Europe/Berlin", "2026-03-29T01:59:59", "2026-03-29T00:59:59"},
        {"Europe/Berlin", "2026-03-29T02:30:00", "2026-03-29T01:30:00", "2026-03-29T03:30:00"},
        {"Europe/Berlin", "2026-03-29T03:00:00", "2026-03-29T01:00:00"},
        {"Europe/Berlin", "2026-10-25T03:00:00", "2026-10-25T02:00:00"},
        {"Europe/Berlin", "2026-10-25T02:30:00", "2026-10-25T00:30:00"},
        {"America/Havana", "2026-03-08T00:00:00", "2026-03-08T05:00:00", "2026-03-08T01:00:00"},
    };
    for (const auto& each : cases) {
        const test::TimeZone zone(each.zone);
        const std::int64_t moment = UnixFromLocal(ParseCivilTime(each.local).value());
        EXPECT_EQ(FormatCivilTime(UtcFromUnix(moment)), each.utc) << each.zone << " " << each.local;
        EXPECT_EQ(FormatCivilTime(LocalFromUnix(moment)), each.shown) << each.zone;
    }
}

TEST(LocalTimeTest, ParsesOnlyRealTimes) {
    // 2026 is not a leap year, and neither hour 24 nor a trailing Z is accepted.
    for (const char* text :
         {"", "2026-12-17", "2026-02-29T10:00:00", "2026-12-17T24:00:00", "2026-12-17T10:00:00Z"}) {
        EXPECT_FALSE(ParseCivilTime(text)) << text;
    }
}

}  // namespace
}  // namespace qv
