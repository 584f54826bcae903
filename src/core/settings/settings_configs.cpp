/*
 * Turns remote JSON text into defaults for two separate settings records; both parsers read the
 * same three flags, and each keeps those that its record holds.
 */
#include "core/settings/settings_configs.h"

namespace qv {

namespace {

struct RemoteConfigModel {
    bool isMusicEnable = false;
    bool isSoundsEnable = false;
    bool isVibroEnable = false;

    QV_FIELDS(isMusicEnable, isSoundsEnable, isVibroEnable)
};

// Text that does not parse gives nullopt, which the caller can tell from switches that are off.
std::optional<GameSettingsModel> ParseGameSettings(const std::string& text, const GameSettingsModel&) {
    const auto remote = JsonWrapper::FromJson<RemoteConfigModel>(text);
    if (!remote) return std::nullopt;
    return GameSettingsModel{remote->isVibroEnable};
}

std::optional<SoundSettingsModel> ParseSoundSettings(const std::string& text, const SoundSettingsModel&) {
    const auto remote = JsonWrapper::FromJson<RemoteConfigModel>(text);
    if (!remote) return std::nullopt;
    // Filled by position: music first, then sounds.
    return SoundSettingsModel{remote->isMusicEnable, remote->isSoundsEnable};
}

}  // namespace

GameConfig::GameConfig() : SettingsConfig("game_settings", ParseGameSettings) {}

SoundsConfig::SoundsConfig() : SettingsConfig("sound_settings", ParseSoundSettings) {}

}  // namespace qv
