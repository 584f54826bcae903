#pragma once

#include "core/happiness/happiness.h"

namespace qv {

// Keeps the score and the streak of the level being played, apart for each language. It never touches
// the player's total: the level screen writes that when the level is finished or left.
class IHappinessPointsController {
public:
    virtual ~IHappinessPointsController() = default;

    // Combos are shown and at least two words were found in a row.
    virtual bool IsComboReady() const = 0;
    virtual qv::Happiness Happiness() const = 0;

    // The combo bonus at the current streak.
    virtual int ExtraPoints() const = 0;

    // Whenever a level is shown, with the player's total. The streak starts again; coming back to the
    // same level keeps the points earned in it.
    virtual void InitOnLevelStart(int chapterId, int taskId, int happiness) = 0;

    virtual void IncreasePoints(int value) = 0;
    virtual void WordCompleted(int letterCount) = 0;

    // Breaks the streak.
    virtual void WordFailed() = 0;
};

}  // namespace qv
