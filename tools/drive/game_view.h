#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

// Where the game stands, as a player would tell.
namespace qv::drive {

struct Shown;

bool IsStartUpOver();

// "splash" until start-up is over, and "none" while no screen has announced itself.
std::string_view CurrentScreen();

// The open dialogs' interface names, the top-most last.
std::vector<std::string> OpenDialogs();

// A control of a screen or dialog. The coins counter and the top bars are not: they can be within reach
// while the view is busy.
bool IsViewControl(const Shown& shown);

// Whether the top-most view would react to the player now.
bool TakesInput(Driver& driver);

// Runs frames until start-up is over and the top-most view has taken input for that long. Raises if
// start-up fails, or after two minutes.
void Settle(Driver& driver, double steadySeconds = 1);

}  // namespace qv::drive
