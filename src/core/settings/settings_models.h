/*
 * Defines the two settings records, each with its own key and field list, and the variant that
 * carries either one to listeners.
 */
#pragma once

#include <variant>

#include "core/records/archive.h"

namespace qv {

struct GameSettingsModel {
    static constexpr std::string_view kKey = "modules.configs.models.GameSettingsModel";

    bool isVibrationEnable = false;

    QV_FIELDS(isVibrationEnable)
};
using GameSettings = GameSettingsModel;

struct SoundSettingsModel {
    static constexpr std::string_view kKey = "modules.configs.models.SoundSettingsModel";

    // ParseSoundSettings fills these by position, so swapping them would still compile.
    bool isMusicOn = false;
    bool isSoundsOn = false;

    QV_FIELDS(isMusicOn, isSoundsOn)
};
using SoundSettings = SoundSettingsModel;

// Whichever of the two records has changed.
using ChangedSettings = std::variant<GameSettingsModel, SoundSettingsModel>;

}  // namespace qv
