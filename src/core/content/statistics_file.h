#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::content {

struct StatisticsRow {
    int chapter = 0;
    int level = 0;
    std::string percent;  // as shown, with its sign: "87%"
};

struct StatisticsFile {
    std::vector<StatisticsRow> rows;
};

// Reads the players' statistics table, or throws ContentError: "chapter level percent" on each line.
// The shipped figures are the level generator's estimate, not a count of real players.
StatisticsFile ReadStatistics(std::string_view fileName, std::string_view text);

}  // namespace qv::content
