#pragma once

#include "drive/driver.h"

namespace qv::drive {

// Does that many random things: taps on controls and anywhere, drags, right and wrong words, typing,
// absences, and outages of the network, the server, the store and the ads. It never presses the back key.
// Each is logged as a command, after "Monkey |", and the same seed and clock give the same run.
//
// Raises as soon as one of the rules of drive/watchdog.h is broken. Otherwise it ends with every outage
// over and some view taking input.
void RunMonkey(Driver& driver, int actions);

}  // namespace qv::drive
