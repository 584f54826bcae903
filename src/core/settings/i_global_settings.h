#pragma once

#include "core/settings/settings_models.h"
#include "engine/base/signal.h"

namespace qv {

// The player's three switches.
class IGlobalSettings {
public:
    virtual ~IGlobalSettings() = default;

    virtual const GameSettingsModel& GameSettings() const = 0;
    virtual const SoundSettingsModel& SoundSettings() const = 0;

    // Each saves and notifies, also when the value is the same.
    virtual void SetMusicOn(bool value) = 0;
    virtual void SetSoundsOn(bool value) = 0;
    virtual void SetVibrationOn(bool value) = 0;

    Signal<const ChangedSettings&> OnGameSettingsChanged;
};

}  // namespace qv
