#pragma once

#include "drive/driver.h"

namespace qv::drive {

// Finishes that many levels as a player would, dismissing whatever is in the way and spending nothing.
// Ends settled on the next level with no dialog open, or after the last level of the set. Raises if it
// gets stuck or runs out of levels.
//
// It knows no dialog by name. To be dismissed, a view needs a control with one of the names in
// autoplay.cpp, or with one of the usual labels ("OK", "Collect", "No, thanks").
void PlayLevels(Driver& driver, int count);

// Finishes the current level in the same way, but ends in the frame in which the level-complete screen
// comes up.
void SolveLevel(Driver& driver);

// Dismisses what is in the way until that dialog is the top-most, or that screen is up with no dialog, and
// ends settled there. Raises if it does not come.
void ReachView(Driver& driver, std::string_view view);

// Dismisses dialogs until none is open. Raises if one will not go.
void CloseDialogs(Driver& driver);

}  // namespace qv::drive
