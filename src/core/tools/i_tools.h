#pragma once

#include "platform/haptics.h"

namespace qv {

class IVibrationManager {
public:
    virtual ~IVibrationManager() = default;

    // Does nothing while the player has vibration switched off.
    virtual void Play(HapticTypes type) = 0;
};

class ITools {
public:
    virtual ~ITools() = default;
    virtual IVibrationManager* Vibration() const = 0;
};

}  // namespace qv
