/*
 * Keeps the player's switches in two records, sound and vibration; a setter changes one field and
 * passes its record to Publish, which saves it before listeners hear of it.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/records/storage_data_provider.h"
#include "core/settings/i_global_settings.h"

namespace qv {

class SettingsManager final : public BootstrapItem<SettingsManager, IGlobalSettings> {
public:
    SettingsManager();

    const GameSettingsModel& GameSettings() const override { return _gameSettings.Data(); }
    const SoundSettingsModel& SoundSettings() const override { return _soundSettings.Data(); }

    void SetMusicOn(bool value) override;
    void SetSoundsOn(bool value) override;
    void SetVibrationOn(bool value) override;

private:
    // Defined in the .cpp, which is enough while only the setters there call it.
    template <class Model>
    void Publish(StorageDataProvider<Model>& record);

    StorageDataProvider<GameSettingsModel> _gameSettings;
    StorageDataProvider<SoundSettingsModel> _soundSettings;
};

}  // namespace qv
