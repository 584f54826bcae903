#pragma once

#include "drive/driver.h"

namespace qv::test {

// From a launch: opens all that the home screen offers and taps about in it, does the same on the level
// screen, finishes the level and goes on to the next. Raises if the player would be stuck.
void TourTheGame(drive::Driver& driver, unsigned seed);

}  // namespace qv::test
