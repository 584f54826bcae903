#include "core/game_data/remote_values.h"

#include "core/ads/ads_settings_config.h"
#include "core/bootstrap/app_metadata_config.h"
#include "core/config/base_config.h"
#include "core/config/remote_config_component.h"
#include "core/features/butterfly/butterfly_config.h"
#include "core/features/daily_gift/daily_gift_config.h"
#include "core/features/dictionary/dictionary_config.h"
#include "core/features/feedback/feedback_settings_config.h"
#include "core/features/leaderboard/leaderboards_config.h"
#include "core/features/minigames/minigames_settings_config.h"
#include "core/features/quests/quests_settings_config.h"
#include "core/features/rate_us/rate_us_settings_config.h"
#include "core/features/rewarded_word/rewarded_word_config.h"
#include "core/features/seasons/seasons_config.h"
#include "core/features/welcome_gift/welcome_gift_settings_config.h"
#include "core/features/wonder_wheel/wonder_wheel_settings_config.h"
#include "core/happiness/happiness_config.h"
#include "core/hints/hint_config.h"
#include "core/market/market_settings_config.h"
#include "core/market/smart_offer_config.h"
#include "core/online/notification_settings_config.h"
#include "core/online/word_analytics_config.h"
#include "core/player/player_configs.h"
#include "core/settings/settings_configs.h"

namespace qv {

namespace {

// A routine of its own, so that whatever goes wrong in it touches no other key.
template <class Configuration>
Routine Apply(std::string text) {
    if (!text.empty()) co_await Config<Configuration>().SetRemoteConfig(std::move(text));
}

}  // namespace

// The values of "solvedby_label_setup" and "levels_config" are fetched but not applied.
Routine ApplyRemoteValues(RemoteConfigComponent* remote) {
    if (!remote->IsInitialized()) co_return;
    co_await remote->Fetch();

    Routine steps[] = {
        Apply<AdsSettingsConfig>(remote->GetInterstitialSettings()),
        Apply<MarketSettingsConfig>(remote->GetMarketSettings()),
        Apply<SmartOfferSettingsConfig>(remote->GetSmartOffer()),
        Apply<WelcomeGiftSettingsConfig>(remote->GetWelcomeGift()),
        Apply<RateUsSettingsConfig>(remote->GetRateUs()),
        Apply<FeedbackSettingsConfig>(remote->GetFeedback()),
        Apply<PlayerDataConfig>(remote->GetPlayerData()),
        Apply<WonderWheelSettingsConfig>(remote->GetWonderWheel()),
        Apply<RewardedWordConfig>(remote->GetRewardedWord()),
        Apply<DailyGiftConfig>(remote->GetDailyGift()),
        Apply<ButterflyConfig>(remote->GetButterfly()),
        Apply<HappinessPointsConfig>(remote->GetHappinessPoints()),
        Apply<SeasonsConfig>(remote->GetSeasons()),
        Apply<HintConfig>(remote->GetHints()),
        Apply<DictionaryConfig>(remote->GetDictionary()),
        Apply<GameConfig>(remote->GetGameSettings()),
        Apply<SoundsConfig>(remote->GetGameSettings()),
        Apply<WordAnalyticsConfig>(remote->GetWordAnalytics()),
        Apply<AppMetadataConfig>(remote->GetAppMetadata()),
        Apply<QuestsSettingsConfig>(remote->GetQuestsSetup()),
        Apply<NotificationSettingsConfig>(remote->GetNotifSetup()),
        Apply<MinigamesSettingsConfig>(remote->GetMinigamesSetup()),
        Apply<LeaderboardsConfig>(remote->GetLeaderboardsSetup()),
    };
    std::vector<RoutineHandle> parses;
    for (Routine& step : steps) parses.push_back(remote->StartRoutine(std::move(step)));
    for (const RoutineHandle& parse : parses) co_await parse;
}

}  // namespace qv
