#pragma once

#include "levelgen/word_stock.h"

namespace qv::levelgen {

constexpr int kChapterCount = 56;

int LevelsInChapter(int chapter);

// What a level should be like. It is the same in every language.
struct LevelPlan {
    size_t letters = 0;
    size_t words = 0;
    size_t mostShortWords = 0;  // of three letters
    Rarity rarest = Rarity::Everyday;
};

// `number` counts from 1 through all chapters.
LevelPlan PlanLevel(int number);

}  // namespace qv::levelgen
