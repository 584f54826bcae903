#include "core/settings/settings_manager.h"

#include "core/settings/settings_configs.h"

namespace qv {

// The defaults are taken at each record's first use, so a remote value counts only if it is in by then.
SettingsManager::SettingsManager()
    : _gameSettings([] { return Config<GameConfig>().Settings(); }),
      _soundSettings([] { return Config<SoundsConfig>().Settings(); }) {}

template <class Model>
void SettingsManager::Publish(StorageDataProvider<Model>& record) {
    record.Save();
    OnGameSettingsChanged.Invoke(record.Data());
}

void SettingsManager::SetMusicOn(bool value) {
    _soundSettings->isMusicOn = value;
    Publish(_soundSettings);
}

void SettingsManager::SetSoundsOn(bool value) {
    _soundSettings->isSoundsOn = value;
    Publish(_soundSettings);
}

void SettingsManager::SetVibrationOn(bool value) {
    _gameSettings->isVibrationEnable = value;
    Publish(_gameSettings);
}

}  // namespace qv
