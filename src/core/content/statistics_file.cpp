/*
 * Reads rows of a chapter, a level and a percentage, checking the figure's range but keeping it as
 * text with its sign.
 */
#include "core/content/statistics_file.h"

#include "core/content/content_lines.h"

namespace qv::content {

StatisticsFile ReadStatistics(std::string_view fileName, std::string_view text) {
    StatisticsFile file;
    ContentLines lines(fileName, text);
    while (lines.Next()) {
        const int chapter = lines.Number("a chapter id");
        const int level = lines.Number("a level id");
        const std::string_view percent = lines.Field("a percentage");
        // The sign is cut off before the number is read, so "87%" is checked as 87, and a lone "%"
        // fails in ToNumber as an empty number.
        if (!percent.ends_with('%') ||
            lines.ToNumber(percent.substr(0, percent.size() - 1), "a percentage") > 100) {
            lines.Fail("expected a percentage from 0% to 100%");
        }
        file.rows.push_back({chapter, level, std::string(percent)});
    }
    return file;
}

}  // namespace qv::content
