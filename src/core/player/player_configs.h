#pragma once

#include "core/config/base_config.h"
#include "core/player/player_data.h"
#include "core/player/players_stats.h"

namespace qv {

// What a new player starts with. The remote value is the number of coins.
class PlayerDataConfig : public SettingsConfig<PlayerDataModel> {
public:
    PlayerDataConfig();
};

// The remote value is a number that switches the table on when it is above 0.
class PlayersStatsConfig : public RemoteConfigBase {
public:
    // A table that is missing or malformed is logged and reads as switched off.
    PlayersStatsConfig();

    const PlayersStats& Settings() const { return _settings; }
    Routine SetRemoteConfig(std::string text) override;

private:
    PlayersStatsModel _settings;
};

}  // namespace qv
