#pragma once

#include "core/features/welcome_gift/welcome_gift_settings_config.h"

namespace qv {

// Hands the gift over by itself, from the level events.
class IWelcomeGiftController {
public:
    virtual ~IWelcomeGiftController() = default;

    virtual const qv::WelcomeGift& WelcomeGift() const = 0;
};

}  // namespace qv
