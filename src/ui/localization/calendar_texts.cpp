/*
 * Composes calendar titles from translated names and lays out weekdays by the language's first
 * day. Names are looked up under keys such as "calendar/month_12". CalendarColumn and ColumnTitle
 * shift by the same first weekday, so headings and dates line up.
 */
#include "ui/localization/calendar_texts.h"

#include <fmt/format.h>

#include "ui/localization/terms.h"

namespace qv {

namespace {

std::string Name(std::string_view table, int number) {
    return Terms::Current().Translate(fmt::format("calendar/{}_{}", table, number));
}

int FirstWeekday() {
    const bool isEnglish = Terms::Current().Language() == SystemLanguage::English;
    return static_cast<int>(isEnglish ? DayOfWeek::Sunday : DayOfWeek::Monday);
}

}  // namespace

std::string DayTitle(DateTime date) {
    return fmt::format("{}, {} {}", Name("weekday", static_cast<int>(date.DayOfWeek())), date.Day(),
                       Name("of_month", date.Month()));
}

std::string MonthTitle(DateTime date) {
    return fmt::format("{}, {:04}", Name("month", date.Month()), date.Year());
}

int CalendarColumn(DateTime date) {
    // Adding a week keeps the remainder from going negative: a day numbered one below the first
    // weekday gives (-1 + 7) % 7 = 6, the last column.
    return (static_cast<int>(date.DayOfWeek()) - FirstWeekday() + kDaysInWeek) % kDaysInWeek;
}

std::string ColumnTitle(int column) {
    return Name("weekday_short", (column + FirstWeekday()) % kDaysInWeek);
}

}  // namespace qv
