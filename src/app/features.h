#pragma once

#include "core/features/feature_provider.h"

namespace qv {

// The feature provider with every feature of the game below it.
FeatureProvider& BuildFeatures(Node& node);

}  // namespace qv
