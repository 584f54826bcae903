#pragma once

#include <vector>

#include "core/bootstrap/bootstrap_config.h"

namespace qv {

// What the others lean on from their creation. Start-up does not wait for these to be ready.
std::vector<BootstrapModel> MajorItems();

// Everything else. The main scene loads once all of them are ready.
std::vector<BootstrapModel> InitItems();

}  // namespace qv
