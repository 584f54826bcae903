/*
 * Does the calendar work of DateTime by turning its milliseconds into a day number for
 * std::chrono. The constructor clamps parts that are out of range, and TryCreate notices this by
 * reading the parts back.
 */
#include "core/time/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace qv {

namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

chrono::sys_days DayNumber(DateTime time) {
    // Date() steps back to midnight first, since division truncates toward zero: one millisecond
    // before 1970 belongs to day -1, but -1 / kDay would give 0.
    return chrono::sys_days(chrono::days(time.Date().UnixMilliseconds() / TimeSpan::kDay));
}

chrono::year_month_day Calendar(DateTime time) {
    return DayNumber(time);
}

chrono::year_month ClampedMonth(int year, int month) {
    return chrono::year(std::clamp(year, kFirstYear, kLastYear)) / std::clamp(month, 1, 12);
}

}  // namespace

TimeSpan TimeSpan::Rounded(double milliseconds) {
    // NaN would pass through clamp unchanged, and llround has no defined result for it.
    if (std::isnan(milliseconds)) return {};
    return TimeSpan(std::llround(std::clamp<double>(milliseconds, -kLimit, kLimit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The day is limited by the clamped month, so 31 February 2025 becomes the 28th.
    const chrono::sys_days date = ClampedMonth(year, month) / std::clamp(day, 1, DaysInMonth(year, month));
    _milliseconds = date.time_since_epoch().count() * TimeSpan::kDay +
                    std::clamp(hour, 0, 23) * TimeSpan::kHour +
                    std::clamp(minute, 0, 59) * TimeSpan::kMinute +
                    std::clamp(second, 0, 59) * TimeSpan::kSecond + std::clamp(millisecond, 0, 999);
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second) {
    const DateTime time(year, month, day, hour, minute, second);
    const bool isExact = time.Year() == year && time.Month() == month && time.Day() == day &&
                         time.Hour() == hour && time.Minute() == minute && time.Second() == second;
    return isExact ? std::optional(time) : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((ClampedMonth(year, month) / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // Both encodings count from Sunday as 0, so the cast needs no table.
    return static_cast<qv::DayOfWeek>(chrono::weekday(DayNumber(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0 in 64 bits, so a huge argument cannot overflow. January 2025 plus
    // 1 is 24301: year 2025, remainder 1, hence February; the constructor then cuts a 31st to the
    // 28th.
    const std::int64_t index = std::int64_t{Year()} * 12 + (Month() - 1) + months;
    if (index / 12 < kFirstYear) return MinValue();
    if (index / 12 > kLastYear) return MaxValue();
    return DateTime(static_cast<int>(index / 12), static_cast<int>(index % 12) + 1, Day()) + TimeOfDay();
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}

}  // namespace qv
