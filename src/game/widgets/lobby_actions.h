#pragma once

#include "engine/base/object.h"

namespace qv {
class IButtonComponent;
class ILeaderboardController;
struct DialogEvent;
}  // namespace qv

// What the two screens between levels, home and level complete, do alike.
namespace qv::game {

// For a tap on the score's heart: opens the boards, or the dialog that says why not. False when there is
// nothing to open, as without a controller; the heart then starts the next level.
bool TryShowLeaderboard(ILeaderboardController* leaderboard, int playerLevel);

// For a dialog that opens over the screen. One that has a gleaming button of its own switches the effect
// of the screen's off until it closes, and the prize wheel's status gets `onLevelButton`.
void YieldToDialog(const DialogEvent& event, IButtonComponent& levelButton, Action onLevelButton);

}  // namespace qv::game
