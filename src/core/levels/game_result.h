#pragma once

#include "core/happiness/happiness.h"

namespace qv {

// How a level ended.
struct GameResultModel {
    int chapterId = 0;
    int taskId = 0;                  // the level's number inside the chapter
    int totalLevel = 0;              // the number that the player saw, counted in the active language
    bool isChapterComplete = false;  // it was the chapter's last level
    bool isCleanWin = false;         // played from its start, with no wrong word
    Happiness happiness;
};
using GameResult = GameResultModel;

}  // namespace qv
