#pragma once

#include <string>

#include "core/time/date_time.h"

namespace qv {

// In the game's language: "Thursday, 17 December" and "December, 2026".
std::string DayTitle(DateTime date);
std::string MonthTitle(DateTime date);

// Weeks start on Sunday in English and on Monday otherwise. Columns count from 0.
inline constexpr int kDaysInWeek = 7;
int CalendarColumn(DateTime date);
std::string ColumnTitle(int column);

}  // namespace qv
