/*
 * Translates each happening in the game into an event name and its parameters, with the shared
 * helpers Level, Screen, Localization, TaskParams and MinigameParams keeping the same value under
 * the same name across events. The enum values get their spelling from AnalyticsText, and LogEvent
 * does the sending. Purchases and a few level milestones also go to the attribution service under
 * its own event names. Parameters are built before the platform check in LogEvent, so the helpers
 * run on a desktop too.
 */
#include <fmt/format.h>

#include <cmath>

#include "core/events/level_events.h"
#include "core/features/minigames/minigame.h"
#include "core/game_data/i_game_data.h"
#include "core/localization/i_localization_controller.h"
#include "core/online/word_analytics_config.h"
#include "core/player/i_player_data_controller.h"
#include "online/analytics/analytics_manager.h"
#include "online/analytics/analytics_texts.h"

namespace qv::online {

namespace {

using std::to_string;

// What is left of a payment after the store's commission.
constexpr double kNetShare = 0.7;

std::string OneOrZero(bool flag) {
    return flag ? "1" : "0";
}

std::string OneMore(int number) {
    // Widened to 64 bits before adding, so the largest int does not overflow. An id of 0 becomes
    // "1".
    return to_string(std::int64_t{number} + 1);
}

std::string ItemText(const std::string& productId, float price) {
    // fmt writes a float in its shortest exact form, so 4.99 gives "_4.99" after the id, where
    // std::to_string would give "_4.990000".
    return fmt::format("{}_{}", productId, price);
}

// At most two decimals. The first rounding removes the float's error, which would decide half a cent.
std::string NetRevenueText(float gross) {
    // Example: 0.35 as a float lies just under its value, and its share comes to about 244.999996
    // tenths of a cent, rounded to 245. The next line makes 24.5 cents into 25, so the text is
    // 0.25. Without this step 24.4999996 would round down to 0.24.
    const double tenthsOfCents = std::round(gross * kNetShare * 1000);
    return fmt::format("{}", std::round(tenthsOfCents / 10) / 100);
}

}  // namespace

int AnalyticsManager::CurrentLevel() const {
    // Level 0 stands for "no player data yet", so an early event can still be sent.
    return _playerDataController ? _playerDataController->LocalizedLevel() : 0;
}

AnalyticsManager::Param AnalyticsManager::Level() const {
    return {"level", to_string(CurrentLevel())};
}

AnalyticsManager::Param AnalyticsManager::Screen() const {
    // Without game data the screen is None, which AnalyticsText spells "null".
    return {"trigger_screen",
            AnalyticsText(_gameData ? _gameData->SharedData().ScreenTrigger() : ScreenTriggerType::None)};
}

AnalyticsManager::Param AnalyticsManager::Localization() const {
    return {"localization", AnalyticsText(_localizationController->Language())};
}

// Past the last level there is no current task, and the stored progress names the one finished last.
AnalyticsParams AnalyticsManager::TaskParams() const {
    // Needs the player data controller to be present, unlike CurrentLevel.
    const std::optional<ConcreteCrossword> task = _playerDataController->GetCurrentTask();
    const ChapterProgress* progress = task ? task->progress : _playerDataController->ChapterProgress();
    // With no progress at all, both ids are sent as "0", so the event keeps the same set of
    // parameters.
    return {Level(),
            Localization(),
            {"chapterId", to_string(progress ? progress->level : 0)},
            {"taskId", to_string(progress ? progress->taskProgress.level : 0)}};
}

// A minigame is counted with the level that follows it.
AnalyticsParams AnalyticsManager::MinigameParams(const MinigameModel* minigame) const {
    // After level 12 a minigame is reported with level "13". A missing model gives an empty id
    // instead of dropping the event.
    return {{"level", OneMore(CurrentLevel())},
            {"minigame_id", minigame ? to_string(minigame->minigameId) : ""}};
}

// --- Levels

void AnalyticsManager::StartNewLevel() {
    LogEvent("level_start_tap", TaskParams());
}

void AnalyticsManager::LevelComplete() {
    LogEvent("level_complete_view", TaskParams());
    const int level = CurrentLevel();
    // Lets through 5, 10, 15, 20 and 25. Level 12 fails the remainder test, and level 30 is past
    // the upper bound.
    if (level < 5 || level > 25 || level % 5 != 0) return;
    LogEvent(fmt::format("completed_{}_levels", level), {Localization()});
    // Levels 10 and 25 have a second event in the attribution service's vocabulary, sent in
    // addition to completed_10_levels or completed_25_levels.
    if (level == 10) LogAttributionEvent("af_tutorial_completion", {{"af_success", "true"}});
    if (level == 25) LogAttributionEvent("af_level_achieved", {{"af_level", "25"}});
}

void AnalyticsManager::OnGameWordCompleted(const WordCompleteEvent& event) {
    const std::vector<int>& levels = Config<WordAnalyticsConfig>().Settings().sendEventLevels;
    // Words are reported just for the levels listed in the configuration; an empty list turns the
    // event off.
    if (std::ranges::count(levels, CurrentLevel()) == 0) return;
    LogEvent("word_guessed", {Level(), {"word", event.wordProgress.word}});
}

void AnalyticsManager::UseHint(int level, HintType hintType) {
    // The level comes from the caller here, not from CurrentLevel. BuyHintFailed sends the same
    // event name, so status is what tells the two outcomes apart.
    LogEvent("hint_tap",
             {{"level", to_string(level)}, {"hint_name", AnalyticsText(hintType)}, {"status", "used"}});
}

void AnalyticsManager::BuyHintFailed(int level, HintType hintType) {
    LogEvent("hint_tap",
             {{"level", to_string(level)}, {"hint_name", AnalyticsText(hintType)}, {"status", "no_money"}});
}

// --- Advertising

void AnalyticsManager::RewardedVideoRequest(AdsPlacementType placement) {
    LogEvent("rewarded_tap", {Screen(), Level(), {"item", AnalyticsText(placement)}});
}

void AnalyticsManager::RewardedVideoSuccess(AdsPlacementType placement) {
    LogEvent("rewarded_ad_success", {Screen(), Level(), {"item", AnalyticsText(placement)}});
}

void AnalyticsManager::RewardedVideoFail(AdsPlacementType placement) {
    LogEvent("rewarded_ad_fail", {Screen(), Level(), {"item", AnalyticsText(placement)}});
}

void AnalyticsManager::RewardedVideoSuccessOnLevel() {
    // The fixed item texts here and in the next two methods equal those AnalyticsText gives for
    // the matching placements. Keep them in step, or one placement would be split between two
    // names in the reports.
    LogEvent("rewarded_ad_success", {{"trigger_screen", "level"}, Level(), {"item", "level_coins"}});
}

void AnalyticsManager::RewardedVideoSuccessOnChapterComplete() {
    LogEvent("rewarded_ad_success",
             {{"trigger_screen", "level_complete"}, Level(), {"item", "increased_reward_chapter"}});
}

void AnalyticsManager::RewardedVideoSuccessOnDailyGift(int day) {
    LogEvent("rewarded_ad_success", {Screen(), Level(), {"item", "daily_gift"}, {"day", to_string(day)}});
}

void AnalyticsManager::InterstitialSuccess() {
    LogEvent("interstitial_ad_success", {Screen(), Level()});
}

void AnalyticsManager::InterstitialFail() {
    LogEvent("interstitial_ad_fail", {Screen(), Level()});
}

void AnalyticsManager::SendUserPropertiesOnAdsSuccess(bool isInterstitial, int count) {
    // The total comes from the caller and is set as a property of the user, so no event is logged.
    SetUserProperties(
        {{isInterstitial ? "interstitial_ads_viewed" : "rewarded_ads_viewed", to_string(count)}});
}

// --- The store and offers

void AnalyticsManager::ShowMagicStore() {
    LogEvent("store_view", {Screen(), Level()});
}

void AnalyticsManager::PurchaseTap(const std::string& id, float price, PurchasePlacement placement) {
    // The item is built by ItemText as in PurchaseSuccess, so a tap and a purchase match when the
    // caller passes the same id and price.
    LogEvent(
        "purchase_tap",
        {Screen(), {"purchase_place", AnalyticsText(placement)}, {"item", ItemText(id, price)}, Level()});
}

void AnalyticsManager::PurchaseSuccess(const PurchaseSuccessInfo& info) {
    const std::string item = ItemText(info.productId, info.defaultPriceUSD);
    LogEvent("purchase_success",
             {Screen(), {"purchase_place", AnalyticsText(info.placement)}, {"item", item}, Level()});
    // The second property is named after the item itself, price included, and holds how often that
    // product was bought. A new default price therefore starts a new property.
    SetUserProperties(
        {{"purchases_number", to_string(info.totalPurchases)}, {item, to_string(info.productBuyCount)}});
    // This is the single payment in euros, as the caller gives it.
    LogAttributionEvent("af_purchase",
                        {{"af_revenue", fmt::format("{}", info.socialPriceEUR)}, {"af_currency", "EUR"}});
    // This one is the running total in dollars, after the commission has been taken off.
    LogAttributionEvent("af_skad_revenue",
                        {{"event_revenue_usd", NetRevenueText(info.totalGrossRevenueUSD)}});
}

void AnalyticsManager::ShowSmartOfferDialog(const std::vector<ProductId>& productIds) {
    // An offer without products sends nothing, so no offer_view has an empty item.
    if (productIds.empty()) return;
    std::string item;
    // A space follows each name, the last one included: products A and B give "A B ".
    for (const ProductId id : productIds) item += fmt::format("{} ", ProductName(id));
    LogEvent("offer_view", {Screen(), Level(), {"item", item}});
}

void AnalyticsManager::ShowGoldenPassOfferDialog() {
    LogEvent("offer_view", {{"trigger_screen", "seasons"}, Level(), {"item", "golden_pass"}});
}

// --- Daily rewards

void AnalyticsManager::DailyGiftCollect(int day, bool isDouble) {
    LogEvent("daily_coins_collected", {Level(), {"day", to_string(day)}, {"doubled", OneOrZero(isDouble)}});
}

void AnalyticsManager::WonderWheelShow() {
    LogEvent("ww_view", {Level()});
}

void AnalyticsManager::WonderWheelSpin(int spin) {
    LogEvent("ww_spin_tap", {Level(), {"spin", to_string(spin)}});
}

void AnalyticsManager::WonderWheelCollect(int spin, const Reward& reward) {
    // An amount of 50 with the Coins type gives "50_coins".
    const std::string prize = fmt::format("{}_{}", reward.amount, AnalyticsText(reward.type));
    LogEvent("ww_prize_collected", {Level(), {"spin", to_string(spin)}, {"prize", prize}});
}

// --- Quests and minigames

void AnalyticsManager::ShowQuestsPenal(bool isDaily) {
    LogEvent("quests_view", {Level(), {"status", isDaily ? "daily" : "monthly"}});
}

void AnalyticsManager::DailyQuestComplete(QuestId questId) {
    // For a daily quest the reward is its class, "1" to "3". The monthly events put the reward's
    // own id in the same parameter, so read it together with type.
    LogEvent("quests_reward_available", {Level(), {"type", "daily"}, {"reward", QuestRewardClass(questId)}});
}

void AnalyticsManager::ClaimQuestDailyReward(QuestId questId) {
    LogEvent("quests_reward_collected", {Level(), {"type", "daily"}, {"reward", QuestRewardClass(questId)}});
}

void AnalyticsManager::MonthlyQuestComplete(int rewardId) {
    LogEvent("quests_reward_available", {Level(), {"type", "monthly"}, {"reward", to_string(rewardId)}});
}

void AnalyticsManager::ClaimQuestMonthlyReward(int rewardId) {
    LogEvent("quests_reward_collected", {Level(), {"type", "monthly"}, {"reward", to_string(rewardId)}});
}

void AnalyticsManager::MinigameLaunchDialogShow(const MinigameModel* minigame) {
    LogEvent("minigame_view", MinigameParams(minigame));
}

void AnalyticsManager::MinigameStarted(const MinigameModel* minigame) {
    LogEvent("minigame_start_tap", MinigameParams(minigame));
}

void AnalyticsManager::MinigameFinished(const MinigameModel* minigame,
                                        const std::vector<MinigameTaskResultModel>& results) {
    AnalyticsParams params = MinigameParams(minigame);
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Tasks are numbered from 1 in the order of the results: the first gives task1_result. An
        // empty list leaves just the level and the minigame id.
        params.emplace_back(fmt::format("task{}_result", i + 1), results[i].isCompleted ? "true" : "false");
    }
    LogEvent("minigame_complete_view", params);
}

// --- Seasons, leaderboards, the butterfly and the dictionary

void AnalyticsManager::SeasonsDialogShown(bool anyRewardEnable) {
    LogEvent("seasons_view", {{"prize_available", OneOrZero(anyRewardEnable)}});
}

void AnalyticsManager::SeasonsRewardCollected(int stage) {
    LogEvent("seasons_prize_collected", {{"stage", to_string(stage)}});
}

void AnalyticsManager::ShowLeaderboards(bool isMonthly) {
    LogEvent("leaderboard_view", {Level(), {"type", isMonthly ? "monthly" : "alltime"}});
}

void AnalyticsManager::SendLeaderboardUsername(const std::string& value) {
    // Kept as a user property in product analytics, not sent as an event, so the other services do
    // not receive the name.
    SetUserProperties({{"username", value}});
}

void AnalyticsManager::ButterflyCatched(int butterflyId) {
    // Ids are reported one higher than in the game, here and in ButterflyGiftTap, so both events
    // name the same butterfly alike.
    LogEvent("butterfly_catched", {Level(), {"butterfly", OneMore(butterflyId)}});
}

void AnalyticsManager::ButterflyGiftTap(int butterflyId, bool isReady) {
    LogEvent("butterfly_prize_tap",
             {Level(), {"butterfly", OneMore(butterflyId)}, {"status", isReady ? "success" : "unavailable"}});
}

void AnalyticsManager::DictionaryShow(const std::string& placement) {
    LogEvent("dictionary_view", {Level(), Screen(), {"place", placement}});
}

void AnalyticsManager::ShowExploreDialog() {
    LogEvent("explore_screen_view", {Level()});
}

// --- Prompts and diagnostics

void AnalyticsManager::RateUsDialogShown() {
    LogEvent("rate_app_custom_view", {Level()});
}

void AnalyticsManager::RateUs(int stars) {
    LogEvent("rate_app_custom_received", {Level(), {"rating", to_string(stars)}});
}

void AnalyticsManager::AttRequestShown() {
    LogEvent("idfa_default_popup_view");
}

void AnalyticsManager::Debug(const std::string& sender, const std::string& message) {
    // Takes the same route as the game's events, so each call also reaches the attribution, social
    // and cloud services.
    LogEvent("debug", {{"sender", sender}, {"message", message}});
}

}  // namespace qv::online
