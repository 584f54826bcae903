#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"

// The letter wheel that is on the screen, whichever view it belongs to.
namespace qv::drive {

// Clockwise from the top; none without a wheel.
std::vector<std::string> WheelLetters();

// Whether a press would reach its letters now.
bool WheelTakesInput(Driver& driver);

// Raises if there is no wheel, or if it lacks a letter of the word.
void DrawWord(Driver& driver, std::string_view word);

}  // namespace qv::drive
