#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::content {

struct GridCell {
    std::string letter;
    int x = 0;  // row
    int y = 0;  // column
};

struct GridWord {
    std::string text;
    std::vector<GridCell> cells;  // in the word's letter order
};

struct LevelEntry {
    int id = 0;  // inside its chapter
    std::vector<std::string> wheel;
    int width = 0;
    int height = 0;
    std::vector<GridWord> words;
};

struct ChapterEntry {
    int id = 0;
    std::vector<LevelEntry> levels;
};

struct LevelSetFile {
    std::string language;  // "English" or "Russian"
    std::string version;
    std::string date;
    std::vector<ChapterEntry> chapters;
};

// Reads a level set, or throws ContentError. A level is one line: its id, the wheel, the grid's rows
// and columns, then each word with the row and column of its first letter and a(cross) or d(own).
//
//     language English
//     version 1
//     date 2026-12-26
//     chapter 1
//     1 tca 3x3 cat:1,0a act:0,0d
LevelSetFile ReadLevelSet(std::string_view fileName, std::string_view text);

}  // namespace qv::content
