/*
 * Brings the game's configurations up to date with the remote values in two passes. The first pass
 * reads the shipped settings and starts a parsing routine for each remote text that is not empty;
 * the second waits for those routines to end. The fetch has to come before both, because the texts
 * are taken from the component while the list is being built. A caller that waits for
 * ApplyRemoteValues can then read settings that no longer change under it.
 */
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

// Reads the shipped file at once, with or without a remote value, so that one that cannot be read is met
// here, while the game starts, and not in play. The remote text goes to a routine of its own, so that
// whatever goes wrong with it touches no other key.
template <class Configuration>
RoutineHandle Apply(RemoteConfigComponent& remote, std::string text) {
    // This line does the reading of the shipped file, so it must stay ahead of the test for an
    // empty text.
    Configuration& config = Config<Configuration>();
    // An empty text leaves the shipped settings in force, and an empty handle takes the routine's
    // place in the list. Otherwise the text is moved into the routine, which may still be running
    // after this call has returned and its parameter is gone.
    return text.empty() ? RoutineHandle() : remote.StartRoutine(config.SetRemoteConfig(std::move(text)));
}

}  // namespace

// The values of "solvedby_label_setup" and "levels_config" are fetched but not applied.
Routine ApplyRemoteValues(RemoteConfigComponent* remote) {
    // Without an initialised component only the fetch is skipped. The list below is still worked
    // through, since it is also what reads the shipped files.
    if (remote->IsInitialized()) co_await remote->Fetch();

    // The entries are evaluated from top to bottom, so an error raised by one shipped file keeps
    // the later ones from being read. GameConfig and SoundsConfig are both given the text of the
    // game settings. A configuration that is to take a remote value needs its own entry here.
    const RoutineHandle parses[] = {
        Apply<AdsSettingsConfig>(*remote, remote->GetInterstitialSettings()),
        Apply<MarketSettingsConfig>(*remote, remote->GetMarketSettings()),
        Apply<SmartOfferSettingsConfig>(*remote, remote->GetSmartOffer()),
        Apply<WelcomeGiftSettingsConfig>(*remote, remote->GetWelcomeGift()),
        Apply<RateUsSettingsConfig>(*remote, remote->GetRateUs()),
        Apply<FeedbackSettingsConfig>(*remote, remote->GetFeedback()),
        Apply<PlayerDataConfig>(*remote, remote->GetPlayerData()),
        Apply<WonderWheelSettingsConfig>(*remote, remote->GetWonderWheel()),
        Apply<RewardedWordConfig>(*remote, remote->GetRewardedWord()),
        Apply<DailyGiftConfig>(*remote, remote->GetDailyGift()),
        Apply<ButterflyConfig>(*remote, remote->GetButterfly()),
        Apply<HappinessPointsConfig>(*remote, remote->GetHappinessPoints()),
        Apply<SeasonsConfig>(*remote, remote->GetSeasons()),
        Apply<HintConfig>(*remote, remote->GetHints()),
        Apply<DictionaryConfig>(*remote, remote->GetDictionary()),
        Apply<GameConfig>(*remote, remote->GetGameSettings()),
        Apply<SoundsConfig>(*remote, remote->GetGameSettings()),
        Apply<WordAnalyticsConfig>(*remote, remote->GetWordAnalytics()),
        Apply<AppMetadataConfig>(*remote, remote->GetAppMetadata()),
        Apply<QuestsSettingsConfig>(*remote, remote->GetQuestsSetup()),
        Apply<NotificationSettingsConfig>(*remote, remote->GetNotifSetup()),
        Apply<MinigamesSettingsConfig>(*remote, remote->GetMinigamesSetup()),
        Apply<LeaderboardsConfig>(*remote, remote->GetLeaderboardsSetup()),
    };
    // The routines were started while the list was built, so this order of waiting does not decide
    // when they run. Leaving the loop out would let the caller read settings that are still being
    // parsed.
    for (const RoutineHandle& parse : parses) co_await parse;
}

}  // namespace qv
