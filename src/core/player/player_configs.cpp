/*
 * Supplies a new player's starting coins and the table of level statistics. The table's rows are
 * read once, in the constructor; the remote number that may follow moves only the switch.
 */
#include "core/player/player_configs.h"

#include "core/content/statistics_file.h"
#include "engine/base/log.h"
#include "platform/platform.h"
#include "platform/resources.h"

namespace qv {

namespace {

constexpr std::string_view kStatsFile = "content/PlayersStatsConfig.txt";

}  // namespace

PlayerDataConfig::PlayerDataConfig()
    : SettingsConfig("starting_coins_number",
                     NumberInto([](PlayerDataModel& player, int coins) { player.coins = coins; })) {}

PlayersStatsConfig::PlayersStatsConfig() : RemoteConfigBase(kStatsFile) {
    _settings.isEnable = log::Catching("PlayersStatsConfig", [this] {
        const std::string text = Platform::Current().GetResources().Read(kStatsFile);
        // The loop keeps the whole temporary result alive, so each row's percent can be moved out
        // of it.
        for (content::StatisticsRow& row : content::ReadStatistics(kStatsFile, text).rows) {
            _settings.levelStats.push_back({row.chapter, row.level, std::move(row.percent)});
        }
    });
}

Routine PlayersStatsConfig::SetRemoteConfig(std::string text) {
    // Text that is not a number leaves the switch as it was.
    if (const std::optional<int> number = ParseNumber(text)) _settings.isEnable = *number > 0;
    co_return;
}

}  // namespace qv
