/*
 * Pairs a set of backend keys with typed getters, so that callers ask for a setting by method and
 * do not handle key strings. Each getter passes its own constant to the virtual ValueOf, which the
 * implementing class answers from whatever Fetch has stored. Fetch therefore has to run before the
 * getters can give anything but empty text. The getters do no parsing: the caller receives the raw
 * text and must cope with an empty one.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/routine/task.h"

namespace qv {

// The remote values, as the texts that the cloud backend gave. Each is empty before the fetch, and when
// the backend has none.
class IRemoteConfigComponent {
public:
    // These strings must match the backend's names exactly, since they are passed to it as they
    // are. A new setting needs a constant here, a getter below and a place in the key list of
    // RemoteConfigComponent::Fetch; without the last, its getter keeps returning empty text.
    static constexpr std::string_view kInterstitialKey = "interstitial_ads_setup";
    static constexpr std::string_view kRewardedAdCoinsKey = "rewarded_ad_coins";
    static constexpr std::string_view kSmartOfferKey = "smart_offer_settings";
    static constexpr std::string_view kWelcomeGiftKey = "free_gift_setup";
    static constexpr std::string_view kRateUsKey = "rate_us_setup";
    static constexpr std::string_view kFeedbackKey = "feedback_start_level";
    static constexpr std::string_view kStartCoinsKey = "starting_coins_number";
    static constexpr std::string_view kWonderWheelKey = "wonder_wheel_setup";
    static constexpr std::string_view kLevelStatsKey = "solvedby_label_setup";
    static constexpr std::string_view kRewardedWordKey = "word_with_coins_setup";
    static constexpr std::string_view kDailyGiftKey = "daily_gift_setup";
    static constexpr std::string_view kButterflyKey = "butterfly_setup";
    static constexpr std::string_view kHappinessPointsKey = "happiness_points_setup";
    static constexpr std::string_view kSeasonsKey = "season_setup";
    static constexpr std::string_view kLevelsKey = "levels_config";
    static constexpr std::string_view kHintsKey = "hints_setup";
    static constexpr std::string_view kGameSettingsKey = "sound_vibro_setup";
    static constexpr std::string_view kDictionaryKey = "dictionary_setup";
    static constexpr std::string_view kWordAnalyticsKey = "word_guessed";
    static constexpr std::string_view kAppMetadataKey = "app_meta_setup";
    static constexpr std::string_view kQuestsKey = "quests_setup";
    static constexpr std::string_view kNotifKey = "notif_setup";
    static constexpr std::string_view kMinigamesKey = "minigames_setup";
    static constexpr std::string_view kLeaderboardsKey = "leaderboards_setup";

    virtual ~IRemoteConfigComponent() = default;

    // Whether the cloud backend has started.
    virtual bool IsInitialized() const = 0;
    // Fills the store that ValueOf reads. It is a routine, so the values are there once it has run
    // to its end, not merely once it has been created.
    virtual Routine Fetch() = 0;

    // The getters are not virtual: an implementation changes where the texts come from through
    // ValueOf alone. Each call returns a string of its own, which stays valid after a later Fetch.
    std::string GetInterstitialSettings() const { return ValueOf(kInterstitialKey); }
    // Reads "rewarded_ad_coins"; the method and its key go by different names here.
    std::string GetMarketSettings() const { return ValueOf(kRewardedAdCoinsKey); }
    std::string GetSmartOffer() const { return ValueOf(kSmartOfferKey); }
    std::string GetWelcomeGift() const { return ValueOf(kWelcomeGiftKey); }
    std::string GetRateUs() const { return ValueOf(kRateUsKey); }
    std::string GetFeedback() const { return ValueOf(kFeedbackKey); }
    // Reads "starting_coins_number", so this is remote setup and not the saved state of a player.
    std::string GetPlayerData() const { return ValueOf(kStartCoinsKey); }
    std::string GetWonderWheel() const { return ValueOf(kWonderWheelKey); }
    std::string GetLevelStats() const { return ValueOf(kLevelStatsKey); }
    std::string GetRewardedWord() const { return ValueOf(kRewardedWordKey); }
    std::string GetDailyGift() const { return ValueOf(kDailyGiftKey); }
    std::string GetButterfly() const { return ValueOf(kButterflyKey); }
    std::string GetHappinessPoints() const { return ValueOf(kHappinessPointsKey); }
    std::string GetSeasons() const { return ValueOf(kSeasonsKey); }
    std::string GetLevels() const { return ValueOf(kLevelsKey); }
    std::string GetHints() const { return ValueOf(kHintsKey); }
    std::string GetGameSettings() const { return ValueOf(kGameSettingsKey); }
    std::string GetDictionary() const { return ValueOf(kDictionaryKey); }
    std::string GetWordAnalytics() const { return ValueOf(kWordAnalyticsKey); }
    std::string GetAppMetadata() const { return ValueOf(kAppMetadataKey); }
    std::string GetQuestsSetup() const { return ValueOf(kQuestsKey); }
    std::string GetNotifSetup() const { return ValueOf(kNotifKey); }
    std::string GetMinigamesSetup() const { return ValueOf(kMinigamesKey); }
    std::string GetLeaderboardsSetup() const { return ValueOf(kLeaderboardsKey); }

protected:
    // Protected, so that outside code can ask only for the keys that have a getter. An
    // implementation must return empty text for a key it does not hold, and not throw, because the
    // getters are callable before Fetch.
    virtual std::string ValueOf(std::string_view key) const = 0;
};

}  // namespace qv
