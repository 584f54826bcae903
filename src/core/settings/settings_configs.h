#pragma once

#include "core/config/base_config.h"
#include "core/settings/settings_models.h"

// The defaults of an install's first settings records. Both take the remote value "sound_vibro_setup".
namespace qv {

class GameConfig : public SettingsConfig<GameSettingsModel> {
public:
    GameConfig();
};

class SoundsConfig : public SettingsConfig<SoundSettingsModel> {
public:
    SoundsConfig();
};

}  // namespace qv
