#pragma once

#include "core/levels/word.h"

namespace qv {

// One level of the level set.
struct CrosswordModel {
    int level = 0;  // its number inside the chapter, from 1
    std::vector<WordModel> words;
    std::vector<std::string> chars;  // the wheel, a letter for each place
    int width = 0;                   // columns
    int height = 0;                  // rows
    QV_FIELDS(level, words, chars, width, height)
};
using Crossword = CrosswordModel;

// Chapters and crosswords are found by their numbers, never by position.
struct ChapterModel {
    int level = 0;  // the chapter's id
    std::vector<CrosswordModel> tasks;
    QV_FIELDS(level, tasks)

    // The highest number among the crosswords; 0 when there are none.
    int MaxCrosswordLevel() const;

    // Null when no crossword has that number.
    const Crossword* FindCrossword(int crosswordLevel) const;
};
using Chapter = ChapterModel;

// Null when no chapter has that id.
const Chapter* FindChapter(const std::vector<Chapter>& chapters, int chapterId);

}  // namespace qv
