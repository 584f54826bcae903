/*
 * Maps enum values of the game to the fixed texts used in event parameters, one switch per type,
 * and sorts quests into three reward classes. The functions are pure lookups without state. Values
 * that are not listed fall through to a common "null" text, so an event is still sent with its
 * parameter present.
 */
#include "online/analytics/analytics_texts.h"

#include "core/features/quests/quest_id.h"

namespace qv::online {

namespace {

// A visible word instead of an empty text, so an unmapped value can be told apart from a missing
// one.
constexpr const char* kNull = "null";

}  // namespace

std::string AnalyticsText(ScreenTriggerType screen) {
    switch (screen) {
        case ScreenTriggerType::Home:
            return "home";
        case ScreenTriggerType::Level:
            return "level";
        case ScreenTriggerType::LevelComplete:
            return "level_complete";
        case ScreenTriggerType::Minigames:
            return "minigames";
        // ScreenTriggerType::None ends here. The default branch also keeps the usual -Wswitch
        // warning silent, so a new enum value needs a case added by hand or it is reported as
        // "null".
        default:
            return kNull;
    }
}

// Covers rewarded videos and interstitials alike. The texts for the level, chapter and daily gift
// videos are also written out in the RewardedVideoSuccessOn... methods.
std::string AnalyticsText(AdsPlacementType placement) {
    switch (placement) {
        case AdsPlacementType::RVOnMarket:
            return "coins";
        case AdsPlacementType::RVOnChapterComplete:
            return "increased_reward_chapter";
        case AdsPlacementType::RVOnDailyGift:
            return "daily_gift";
        case AdsPlacementType::RVOnWonderWheel:
            return "wonder_wheel";
        case AdsPlacementType::RVOnLevel:
            return "level_coins";
        case AdsPlacementType::AdsOnHome:
            return "interstitial_on_home";
        case AdsPlacementType::AdsOnLevelComplete:
            return "interstitial_on_level_complete";
        case AdsPlacementType::RVOnQuests:
            return "quests_popup";
        case AdsPlacementType::RVOnMinigames:
            return "minigames_reward";
        default:
            return kNull;
    }
}

std::string AnalyticsText(PurchasePlacement placement) {
    switch (placement) {
        case PurchasePlacement::Store:
            return "store";
        case PurchasePlacement::SmartOfferPopup:
            return "smart_offer_popup";
        case PurchasePlacement::Seasons:
            return "seasons";
        case PurchasePlacement::SeasonsPopup:
            return "seasons_popup";
        default:
            return kNull;
    }
}

// Spelled differently from the hint texts on purpose of meaning: a random letter won as a prize is
// "randomLetter", while the same hint when used is "RandomLetter". The two functions cannot share
// their texts.
std::string AnalyticsText(RewardType type) {
    switch (type) {
        case RewardType::Coins:
            return "coins";
        case RewardType::RandomLetterHint:
            return "randomLetter";
        case RewardType::FlowerHint:
            return "flower";
        case RewardType::MagnifierHint:
            return "magnifier";
        default:
            return kNull;
    }
}

std::string AnalyticsText(HintType type) {
    switch (type) {
        case HintType::Shuffle:
            return "Shuffle";
        case HintType::RandomLetter:
            return "RandomLetter";
        case HintType::Flower:
            return "Flower";
        case HintType::Magnifier:
            return "Magnifier";
        default:
            return kNull;
    }
}

std::string AnalyticsText(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Belarusian:
            return "belarusian";
        case SystemLanguage::English:
            return "english";
        case SystemLanguage::Russian:
            return "russian";
        case SystemLanguage::Ukrainian:
            return "ukrainian";
        // A language outside these four is reported as "null", not as English.
        default:
            return kNull;
    }
}

std::string QuestRewardClass(QuestId id) {
    using enum QuestId;
    // Captures the id by value and tests whether it is in the given group.
    const auto isAmong = [id](std::initializer_list<QuestId> ids) { return std::ranges::count(ids, id) > 0; };
    // The three groups do not overlap and together hold Quest01 to Quest22, so the order of the
    // tests does not matter. Quest17, for example, fails here and gets "2" from the next test.
    if (isAmong({Quest01, Quest04, Quest06, Quest07, Quest08, Quest09, Quest10, Quest16, Quest21}))
        return "1";
    if (isAmong({Quest03, Quest05, Quest17, Quest19, Quest20})) return "2";
    if (isAmong({Quest02, Quest11, Quest12, Quest13, Quest14, Quest15, Quest18, Quest22})) return "3";
    // Reached by a quest in none of the groups, so a new quest has to be added to one.
    return kNull;
}

}  // namespace qv::online
