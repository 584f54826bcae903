#pragma once

#include <string>

#include "engine/routine/routine.h"

namespace qv {

// For a start-up item that needs another to be ready: tests at once and then every 0.2 s, for as long
// as it takes. After 30 s the log says what is being waited for.
Routine WaitForStartUp(std::string what, std::function<bool()> isReady);

}  // namespace qv
