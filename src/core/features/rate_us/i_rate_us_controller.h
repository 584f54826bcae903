#pragma once

#include "core/features/rate_us/rate_us_settings_config.h"

namespace qv {

// Asks for a rating by itself, from the level events.
class IRateUsController {
public:
    virtual ~IRateUsController() = default;

    virtual const qv::RateUsSettings& RateUsSettings() const = 0;
    virtual void RateUsRequest() = 0;
};

}  // namespace qv
