#pragma once

#include <string>

#include "engine/routine/routine.h"

namespace qv {

// For a start-up item that needs another to be ready: tests at once and then every 0.2 s, for as long
// as it takes. After 30 s the log says what is being waited for.
Routine WaitForStartUp(std::string what, std::function<bool()> isReady);

// The error handler of a routine that ends in its item becoming ready. Start-up would wait for that item
// for ever, so the error is logged and shown on the splash.
void FailStartUp(const std::exception& error);

}  // namespace qv
