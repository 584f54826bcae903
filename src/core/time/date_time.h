#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace qv {

// A signed length of time in milliseconds. It saturates at about 100,000 years; NaN counts as zero.
class TimeSpan {
public:
    static constexpr std::int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute,
                                  kDay = 24 * kHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds) { return TimeSpan(milliseconds); }
    static TimeSpan FromSeconds(double seconds) { return Rounded(seconds * kSecond); }
    static TimeSpan FromMinutes(double minutes) { return Rounded(minutes * kMinute); }
    static TimeSpan FromHours(double hours) { return Rounded(hours * kHour); }
    static TimeSpan FromDays(double days) { return Rounded(days * kDay); }

    // The parts, as on a clock face; each has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(_milliseconds / kDay); }
    constexpr int Hours() const { return static_cast<int>(_milliseconds / kHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_milliseconds / kMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_milliseconds / kSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_milliseconds % kSecond); }

    constexpr double TotalDays() const { return static_cast<double>(_milliseconds) / kDay; }
    constexpr double TotalHours() const { return static_cast<double>(_milliseconds) / kHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_milliseconds) / kMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_milliseconds) / kSecond; }
    constexpr std::int64_t TotalMilliseconds() const { return _milliseconds; }

    // Truncated toward zero.
    constexpr int WholeHours() const { return static_cast<int>(_milliseconds / kHour); }
    constexpr std::int64_t WholeSeconds() const { return _milliseconds / kSecond; }

    constexpr TimeSpan Abs() const { return _milliseconds < 0 ? -*this : *this; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-_milliseconds); }
    constexpr TimeSpan operator+(TimeSpan other) const {
        return TimeSpan(_milliseconds + other._milliseconds);
    }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    static constexpr std::int64_t kLimit = 36'500'000 * kDay;

    constexpr explicit TimeSpan(std::int64_t milliseconds)
        : _milliseconds(std::clamp(milliseconds, -kLimit, kLimit)) {}
    static TimeSpan Rounded(double milliseconds);

    std::int64_t _milliseconds = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time as a wall clock shows it, to the millisecond. It has no zone: whether it is local or
// UTC is for its holder to know. Arithmetic saturates at the years 1 and 9999.
class DateTime {
public:
    // MinValue, which stands for "unset".
    constexpr DateTime() = default;

    // Each part is clamped to its range; TryCreate refuses instead.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromUnixMilliseconds(kMax); }

    // Counted from 1970-01-01 00:00 on the same wall clock; no zone is applied.
    static constexpr DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
        DateTime result;
        result._milliseconds = std::clamp(milliseconds, kMin, kMax);
        return result;
    }
    constexpr std::int64_t UnixMilliseconds() const { return _milliseconds; }

    static int DaysInMonth(int year, int month);
    int DaysInMonth() const { return DaysInMonth(Year(), Month()); }

    // Months and days count from 1.
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    qv::DayOfWeek DayOfWeek() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }

    // The midnight that began this day, and the time since.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    constexpr TimeSpan TimeOfDay() const {
        return TimeSpan::FromMilliseconds((_milliseconds - kMin) % TimeSpan::kDay);
    }

    DateTime AddMilliseconds(std::int64_t count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    // "2026-12-17 10:00:00", for logs.
    std::string ToString() const;

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const {
        return FromUnixMilliseconds(_milliseconds + span.TotalMilliseconds());
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const {
        return TimeSpan::FromMilliseconds(_milliseconds - other._milliseconds);
    }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }

private:
    static constexpr std::int64_t kMin = -62'135'596'800'000;
    static constexpr std::int64_t kMax = 253'402'300'799'999;

    std::int64_t _milliseconds = kMin;
};

}  // namespace qv
