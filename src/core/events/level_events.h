#pragma once

#include "core/events/base_event.h"
#include "core/levels/chapter.h"
#include "core/levels/game_result.h"

namespace qv {

// The grid and the wheel are up; play has not begun.
struct InitLevelEvent : BaseEvent {
    int chapter = 0;
    Crossword crossword;
    int totalLevel = 0;
};

// A word of the grid was drawn or filled in by hints, and has been saved as complete.
struct WordCompleteEvent : BaseEvent {
    WordProgress wordProgress;
    bool isFinalWord = false;
};

// A new bonus word was drawn.
struct AdditionalWordCompleteEvent : BaseEvent {
    std::string word;
};

// A hint opened a cell, and that has been saved. The flower raises one for each of its cells.
struct LetterOpenEvent : BaseEvent {
    LetterProgress letterProgress;
};

// Of both finish events. The player's level number has not advanced yet.
struct LevelCompleteEvent : BaseEvent {
    GameResult result;
    bool shuffleUsed = false;  // also true for the tutorial and for a level resumed with words found
};

}  // namespace qv
