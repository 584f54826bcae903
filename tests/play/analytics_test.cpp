/*
 * Runs the game through text commands and service calls, then checks which analytics events
 * reached which sink and which user properties were set. The driver logs the events of the sinks
 * together under "analytics". The fixture filters that log by sink and flattens each event into
 * one line of text, which the tests compare with expected lines. Reading the log also empties it,
 * so a test drops the start-up events before it acts, and reads once when it needs several sinks.
 * User properties are not in the log and are read from the product sink.
 */
#include "core/events/event_names.h"
#include "core/events/i_event_dispatcher.h"
#include "core/events/level_events.h"
#include "core/features/minigames/minigame.h"
#include "core/features/quests/quest_id.h"
#include "core/player/i_player_data_controller.h"
#include "online/analytics/analytics_manager.h"
#include "platform/analytics/attribution_tracker.h"
#include "platform/analytics/product_analytics.h"
#include "platform/analytics/social_analytics.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;
using Texts = std::vector<std::string>;

// Sent reads the log for the sinks together, so asking for one sink discards what the others had.
// A test that compares sinks keeps the result of a single Log call and passes it to Of for each.
class AnalyticsTest : public GameTest {
protected:
    // What one sink has had since the log was last read, as "name key=value key=value".
    Texts Sent(std::string_view sink = "attribution") { return Of(Log("analytics"), sink); }

    // Entries keep their logged order, and so do the parameters within each, so an expected line
    // must name its parameters in the order they were sent. An event without parameters is its
    // bare name, such as "notif_success".
    static Texts Of(const Json& entries, std::string_view sink) {
        Texts events;
        for (const Json& entry : entries) {
            if (entry["sink"] != sink) continue;
            // The reference stays valid while the parameters are appended, because nothing else is
            // added to the vector until the next entry.
            std::string& text = events.emplace_back(entry["name"].get<std::string>());
            // Values are read as strings, so a parameter logged as a JSON number would throw here
            // instead of being converted.
            for (const auto& [key, value] : entry["params"].items())
                text += " " + key + "=" + value.get<std::string>();
        }
        return events;
    }

    template <class T>
    T& Sink() {
        // Gives the running platform's own object, so a fault set through it affects the game
        // under test.
        return GetDriver().GetPlatform().Get<T>();
    }
    std::map<std::string, std::string> Properties() { return Sink<ProductAnalytics>().UserProperties(); }

    // Lets start-up finish and throws its events away, so that the next Sent holds just what the
    // test itself causes. Options and remote settings that must affect start-up have to be set
    // before this call.
    void Settle() {
        Do("settle");
        Log("analytics");
    }

    Service<IAnalyticsManager> analytics;
};

TEST_F(AnalyticsTest, TheFirstLaunchIsReportedOnceToAllFourSinks) {
    options.language = "ru";
    Do("settle");
    // Read once for the four sinks. A call to Sent inside the loop would leave nothing for the
    // second sink.
    const Json entries = Log("analytics");
    for (const char* sink : {"attribution", "product", "social", "cloud"}) {
        EXPECT_THAT(Of(entries, sink),
                    ElementsAre("app_first_launch localization=russian",
                                "level_start_tap level=1 localization=russian chapterId=1 taskId=1"))
            << sink;
    }
    const std::string id = analytics->AttributionId();

    // Forty days in seconds. The first launch was on 17-12-2026, so a date wrongly taken from this
    // second launch would fall in January 2027 and fail the property checks below.
    Relaunch(40 * 86400);
    Do("settle");
    // Other events may follow the launch, so just the first is compared. With nothing sent, at()
    // throws and the test fails instead of reading past the end.
    EXPECT_EQ(Sent().at(0), "app_launch");
    EXPECT_EQ(analytics->AttributionId(), id);
    // The first-launch properties must still describe the original day after the relaunch. The
    // week is the calendar week of the year: 17 December 2026 lies in week 51.
    EXPECT_THAT(Properties(),
                IsSupersetOf({Pair("first_launch_date", "17-12-2026"), Pair("first_launch_month", "12-2026"),
                              Pair("first_launch_week", "51-2026"), Pair("channel", "Organic"),
                              Pair("campaign", "NULL")}));
}

// Calls the manager directly instead of playing, so the game stays on the first level throughout
// and the expected screen and level stay the same from case to case.
TEST_F(AnalyticsTest, EveryEventHasItsNameAndParameters) {
    Settle();
    IAnalyticsManager& a = *analytics.Get();
    // Only the id is set, because the minigame events below report nothing else from this object.
    const Minigame minigame{.minigameId = 4};
    using enum AdsPlacementType;
    // The part shared by events that report the current screen and level, in the order in which
    // they send them.
    const std::string here = "trigger_screen=level level=1";
    // Pairs an action with the single event it must cause. Where an action makes two calls, one of
    // them must stay silent: the second push acceptance is not reported again. Some values are
    // changed on the way: butterfly index 0 is reported as 1 and index 2 as 3, while season stage
    // 5 stays 5. A placement outside the known values, 99, gives item=null.
    const std::vector<std::pair<Action, std::string>> cases{
        {[&] { a.LevelComplete(); }, "level_complete_view level=1 localization=english chapterId=1 taskId=1"},
        {[&] { a.UserAcceptPushNotification(), a.UserAcceptPushNotification(); }, "notif_success"},
        {[&] { a.UseHint(7, HintType::RandomLetter); },
         "hint_tap level=7 hint_name=RandomLetter status=used"},
        {[&] { a.BuyHintFailed(7, HintType::Flower); }, "hint_tap level=7 hint_name=Flower status=no_money"},
        {[&] { a.RewardedVideoRequest(RVOnMarket); }, "rewarded_tap " + here + " item=coins"},
        {[&] { a.RewardedVideoRequestOnLevel(); }, "rewarded_tap " + here + " item=level_coins"},
        {[&] { a.RewardedVideoRequestOnChapterComplete(); },
         "rewarded_tap " + here + " item=increased_reward_chapter"},
        {[&] { a.RewardedVideoRequestOnDailyGift(); }, "rewarded_tap " + here + " item=daily_gift"},
        {[&] { a.RewardedVideoSuccess(RVOnQuests); }, "rewarded_ad_success " + here + " item=quests_popup"},
        {[&] { a.RewardedVideoSuccessOnLevel(); }, "rewarded_ad_success " + here + " item=level_coins"},
        {[&] { a.RewardedVideoSuccessOnChapterComplete(); },
         "rewarded_ad_success trigger_screen=level_complete level=1 item=increased_reward_chapter"},
        {[&] { a.RewardedVideoSuccessOnDailyGift(3); },
         "rewarded_ad_success " + here + " item=daily_gift day=3"},
        {[&] { a.RewardedVideoSuccessOnWonderWheel(); },
         "rewarded_ad_success " + here + " item=wonder_wheel"},
        {[&] { a.RewardedVideoSuccessOnMinigames(); },
         "rewarded_ad_success " + here + " item=minigames_reward"},
        {[&] { a.RewardedVideoFail(AdsPlacementType{99}); }, "rewarded_ad_fail " + here + " item=null"},
        {[&] { a.InterstitialSuccess(); }, "interstitial_ad_success " + here},
        {[&] { a.InterstitialFail(); }, "interstitial_ad_fail " + here},
        {[&] { a.DailyGiftCollect(2, true); }, "daily_coins_collected level=1 day=2 doubled=1"},
        {[&] { a.WonderWheelShow(); }, "ww_view level=1"},
        {[&] { a.WonderWheelSpin(2); }, "ww_spin_tap level=1 spin=2"},
        {[&] {
             // The amount and the reward type are joined into one value, so three random letter
             // hints on spin 2 become prize=3_randomLetter.
             a.WonderWheelCollect(2, {RewardType::RandomLetterHint, 3});
         },
         "ww_prize_collected level=1 spin=2 prize=3_randomLetter"},
        {[&] { a.ShowMagicStore(); }, "store_view " + here},
        {[&] { a.PurchaseTap("coins_240", 1.99f, PurchasePlacement::SmartOfferPopup); },
         "purchase_tap trigger_screen=level purchase_place=smart_offer_popup item=coins_240_1.99 level=1"},
        {[&] {
             // The empty offer must send nothing. The second call lists its products with a space
             // after each one, which is why the expected text ends in a space.
             a.ShowSmartOfferDialog({}), a.ShowSmartOfferDialog({ProductId::no_ads, ProductId::small_bag});
         },
         "offer_view " + here + " item=no_ads small_bag "},
        {[&] { a.ShowGoldenPassOfferDialog(); },
         "offer_view trigger_screen=seasons level=1 item=golden_pass"},
        {[&] { a.RateUsDialogShown(); }, "rate_app_custom_view level=1"},
        {[&] { a.RateUs(4); }, "rate_app_custom_received level=1 rating=4"},
        {[&] { a.Debug("offers", "none"); }, "debug sender=offers message=none"},
        {[&] { a.SeasonsDialogShown(false); }, "seasons_view prize_available=0"},
        {[&] { a.SeasonsRewardCollected(5); }, "seasons_prize_collected stage=5"},
        {[&] { a.ShowExploreDialog(); }, "explore_screen_view level=1"},
        {[&] { a.ButterflyCatched(0); }, "butterfly_catched level=1 butterfly=1"},
        {[&] { a.ButterflyGiftTap(2, false); }, "butterfly_prize_tap level=1 butterfly=3 status=unavailable"},
        {[&] { a.ShowQuestsPenal(false); }, "quests_view level=1 status=monthly"},
        {[&] { a.DailyQuestComplete(QuestId::Quest17); },
         "quests_reward_available level=1 type=daily reward=2"},
        {[&] { a.ClaimQuestDailyReward(QuestId::Quest22); },
         "quests_reward_collected level=1 type=daily reward=3"},
        {[&] { a.MonthlyQuestComplete(2); }, "quests_reward_available level=1 type=monthly reward=2"},
        {[&] { a.ClaimQuestMonthlyReward(3); }, "quests_reward_collected level=1 type=monthly reward=3"},
        {[&] { a.DictionaryShow("grid"); }, "dictionary_view level=1 trigger_screen=level place=grid"},
        {[&] { a.MinigameLaunchDialogShow(nullptr); }, "minigame_view level=2 minigame_id="},
        {[&] { a.MinigameStarted(&minigame); }, "minigame_start_tap level=2 minigame_id=4"},
        {[&] {
             // Results are numbered from one by position. The first is marked completed and gives
             // task1_result=true; the second keeps its defaults and gives task2_result=false.
             a.MinigameFinished(&minigame, {{.isCompleted = true}, {}});
         },
         "minigame_complete_view level=2 minigame_id=4 task1_result=true task2_result=false"},
        {[&] { a.ShowLeaderboards(false); }, "leaderboard_view level=1 type=alltime"},
        {[&] { a.AttRequestShown(); }, "idfa_default_popup_view"},
        {[&] { a.AttRequestResult(true); }, "idfa_tracking_allowed"},
        {[&] { a.AttRequestResult(false); }, "idfa_tracking_prohibited"},
    };
    // Each Sent empties the log, so a case sees only its own events. ElementsAre with one element
    // also fails when an action sends an additional event.
    for (const auto& [send, expected] : cases) {
        send();
        EXPECT_THAT(Sent("cloud"), ElementsAre(expected));
    }
}

// Each report comes from the place where the player does the thing, once, with what it was at that moment.
TEST_F(AnalyticsTest, WhatThePlayerDoesIsReportedOnceWhereItHappens) {
    // These settings come before the first "settle", so that the game starts with them.
    options.isTestMode = true;
    hasDailyGift = true;
    now = "2026-12-16T10:00:00";
    // A normal start gives 200 coins, as the revenue test shows. Starting with 10 keeps the player
    // too poor to buy a flower, which the step expecting status=no_money needs.
    SetRemoteConfig(R"({"starting_coins_number": "10"})");
    // Chapter 3, task 2 is level 13. Coming back a day later, 86400 seconds, puts the player at
    // home with the daily gift waiting, which is where the first step begins.
    DoAll({"settle", "goto 3 2", "restart 86400", "settle"});
    Log("analytics");
    // Two home texts are needed because solving level 13 partway through the steps moves the
    // player on to level 14.
    const std::string home13 = "trigger_screen=home level=13";
    const std::string home = "trigger_screen=home level=14";
    const std::string level = "trigger_screen=level level=13";
    // The wheel's prize is not fixed, so it is matched as an amount and one of four reward names,
    // for example 3_randomLetter.
    const std::string prize = "[0-9]+_(coins|randomLetter|flower|magnifier)";
    // Raises the level-finish event without a level being played. The step that uses it still
    // expects level 14 and no level report.
    const auto win = [] { Service<IEventDispatcher>()->TriggerEvent(events::kGameLevelFinishBegin, {}); };

    // The steps form one continuous session, and each starts on the screen where the previous one
    // ended. The purchase, for instance, taps a product without opening the store, because the
    // step before it did so. Moving or removing a step can therefore break later ones. An empty
    // list of events, as in the step "home", requires that nothing is sent.
    const struct {
        const char* what;
        std::vector<std::string> commands;
        Texts sent;
        Action before = nullptr;
    } steps[] = {
        {"the day's gift doubled",
         {"set ads ok", "tap Double", "wait 1", "settle"},
         {"rewarded_tap " + home13 + " item=daily_gift",
          "rewarded_ad_success " + home13 + " item=daily_gift day=1",
          "daily_coins_collected level=13 day=1 doubled=1"}},
        {"the quests' tooltip", {"reach home"}, {"quests_view level=13 status=daily"}},
        {"quests", {"tap Quests", "settle"}, {"quests_view level=13 status=daily"}},
        {"the month", {"tap ToMonthly", "settle"}, {"quests_view level=13 status=monthly"}},
        {"the day", {"tap ToDaily", "settle"}, {"quests_view level=13 status=daily"}},
        {"a quest done",
         {"console cmd:cq1", "settle"},
         {"quests_reward_available level=13 type=daily reward=1"}},
        {"its coins",
         {"tap Row1/Action", "settle"},
         {"quests_reward_collected level=13 type=daily reward=1"}},
        {"the level",
         {"reach home", "tap Play", "settle"},
         {"level_start_tap level=13 localization=english chapterId=3 taskId=2"}},
        {"a bulb",
         {"tap RandomLetter/View/Use", "settle"},
         {"hint_tap level=13 hint_name=RandomLetter status=used"}},
        {"a flower", {"tap Flower/View/Use", "settle"}, {"hint_tap level=13 hint_name=Flower status=used"}},
        {"a flower too dear",
         {"tap Flower/View/Buy", "settle"},
         {"hint_tap level=13 hint_name=Flower status=no_money", "store_view " + level}},
        {"a magnifier",
         {"reach level", "tap Magnifier/View/Use", "settle", "tap Target[0]", "settle"},
         {"hint_tap level=13 hint_name=Magnifier status=used"}},
        {"a word in the grid",
         {"reach level", "draw hit", "wait 2", "tap Cell_1_0", "settle"},
         {"dictionary_view level=13 trigger_screen=level place=grid"}},
        {"the dictionary",
         {"reach level", "tap Dictionary", "settle"},
         {"dictionary_view level=13 trigger_screen=level place=icon"}},
        {"a video on the level",
         {"reach level", "tap Video/Watch", "wait 1", "settle", "tap Collect", "settle"},
         {"rewarded_tap " + level + " item=level_coins",
          "rewarded_ad_success " + level + " item=level_coins"}},
        {"a bonus word's definition",
         {"reach level", "draw nit", "wait 2", "tap Ok", "settle", "tap BonusWords/View/Open", "settle",
          "tap Words/List/Content/Word", "settle"},
         {"dictionary_view level=13 trigger_screen=level place=vocabulary"}},
        {"the end",
         {"reach level", "solve"},
         {"level_complete_view level=13 localization=english chapterId=3 taskId=2",
          "quests_reward_available level=13 type=daily reward=3"}},
        {"the season",
         {"settle", "tap Ok", "settle"},
         {"seasons_view prize_available=0", "offer_view trigger_screen=seasons level=13 item=golden_pass"}},
        {"the result's dictionary",
         {"reach level_complete", "tap Dictionary", "settle"},
         {"dictionary_view level=13 trigger_screen=level_complete place=icon"}},
        {"the next level",
         {"reach level_complete", "tap Next", "settle"},
         {"level_start_tap level=14 localization=english chapterId=3 taskId=3"}},
        {"home", {"tap TopBar/Row/BackSlot/Back", "reach home"}, {}},
        {"the wheel",
         {"reach home", "tap WonderWheel", "settle"},
         {"ww_view level=14"},
         [&] {
             // Done before the step's commands, so the three wins have been raised by the time the
             // wheel is tapped.
             for (int i = 0; i < 3; ++i) win();
         }},
        {"a free spin",
         {"tap FreeSpin", "settle"},
         {"ww_spin_tap level=14 spin=1", "ww_prize_collected level=14 spin=1 prize=" + prize}},
        {"another",
         {"tap FreeSpin", "settle"},
         {"ww_spin_tap level=14 spin=2", "ww_prize_collected level=14 spin=2 prize=" + prize}},
        {"a video spin",
         {"set ads ok", "tap VideoSpin", "wait 1", "settle"},
         {"ww_spin_tap level=14 spin=3", "rewarded_tap " + home + " item=wonder_wheel",
          "rewarded_ad_success " + home + " item=wonder_wheel",
          "ww_prize_collected level=14 spin=3 prize=" + prize}},
        {"the pictures", {"reach home", "tap Explore", "settle"}, {"explore_screen_view level=14"}},
        {"the store", {"reach home", "tap Store", "settle"}, {"store_view " + home}},
        {"a purchase",
         {"set store ok", "tap coins_240/Buy", "wait 1", "settle"},
         {"purchase_tap trigger_screen=home purchase_place=store item=coins_240_0.99 level=14",
          "purchase_success trigger_screen=home purchase_place=store item=coins_240_0.99 level=14"}},
    };
    for (const auto& step : steps) {
        // Most steps leave this action empty, and calling an empty one would throw.
        if (step.before) step.before();
        for (const std::string& command : step.commands) Do(command);
        std::vector<testing::Matcher<std::string>> sent;
        // MatchesRegex must match the whole text, so lines without a pattern are still compared
        // from start to end, and an additional parameter makes them fail.
        for (const std::string& event : step.sent) sent.push_back(testing::MatchesRegex(event));
        // Number and order of events must both agree. The cloud sink is used because a purchase
        // adds af_ events at the attribution sink, as the revenue test shows.
        EXPECT_THAT(Sent("cloud"), testing::ElementsAreArray(sent)) << step.what;
    }
    // Read at the end instead of being written as a number, since the wheel's prizes may change
    // the balance from run to run.
    const std::string coins = std::to_string(Service<IPlayerDataController>()->PlayerData().coins);
    // The three videos are those for the doubled gift, the level's coins and the wheel's third
    // spin. The single purchase counts both in the total and under its own product and price.
    EXPECT_THAT(Properties(),
                IsSupersetOf({Pair("rewarded_ads_viewed", "3"), Pair("purchases_number", "1"),
                              Pair("coins_240_0.99", "1"), Pair("coins_available", coins.c_str())}));
}

TEST_F(AnalyticsTest, RevenueGoesToAttributionOnlyAndCountsBecomeProperties) {
    Settle();
    // The prices and counts differ so that a mix-up between the fields shows in the results. The
    // USD price, 1.99, becomes part of the item name, while the EUR price, 1.79, is the revenue
    // sent as af_purchase.
    analytics->PurchaseSuccess({.placement = PurchasePlacement::Store,
                                .productId = "coins_240",
                                .productBuyCount = 2,
                                .totalPurchases = 5,
                                .defaultPriceUSD = 1.99f,
                                .socialPriceEUR = 1.79f,
                                .totalGrossRevenueUSD = 9.95f});
    const Json entries = Log("analytics");
    const char* success =
        "purchase_success trigger_screen=level purchase_place=store item=coins_240_1.99 level=1";
    EXPECT_THAT(Of(entries, "product"), ElementsAre(success));
    // Attribution receives the common event first and then its two revenue events. The last
    // amount, 6.97, equals seven tenths of the total of 9.95, which is 6.965, to two decimals.
    EXPECT_THAT(Of(entries, "attribution"),
                ElementsAre(success, "af_purchase af_revenue=1.79 af_currency=EUR",
                            "af_skad_revenue event_revenue_usd=6.97"));

    // The flag selects the property: true sets interstitial_ads_viewed to 3, and false sets
    // rewarded_ads_viewed to 4.
    analytics->SendUserPropertiesOnAdsSuccess(true, 3);
    analytics->SendUserPropertiesOnAdsSuccess(false, 4);
    analytics->SendLeaderboardUsername("ada");
    // The two purchase counts come from the purchase above: totalPurchases gives purchases_number
    // 5, and productBuyCount gives 2 under the item's name.
    EXPECT_THAT(Properties(),
                IsSupersetOf({Pair("purchases_number", "5"), Pair("coins_240_1.99", "2"),
                              Pair("coins_available", "200"), Pair("interstitial_ads_viewed", "3"),
                              Pair("rewarded_ads_viewed", "4"), Pair("username", "ada")}));
}

TEST_F(AnalyticsTest, MilestoneLevelsSendMore) {
    Settle();
    const Service<IPlayerDataController> player;
    std::map<int, Texts> extras;
    // The player is moved on before each report, so the first level reported is 2 and the last is
    // 30.
    while (player->LocalizedLevel() < 30) {
        const TaskIds next = player->GetNextTaskIds();
        // Stopping on a refusal matters here: if the task could not be set, the level would stay
        // below 30 and the loop would not end.
        ASSERT_TRUE(player->TrySetTask(next.chapter, next.level));
        analytics->LevelComplete();
        const Texts sent = Sent();
        // The first event is the ordinary report of a completed level, so only what follows it is
        // kept. Levels without additional events get no entry in the map.
        if (sent.size() > 1) extras[player->LocalizedLevel()].assign(sent.begin() + 1, sent.end());
    }
    const auto completed = [](int level) {
        return fmt::format("completed_{}_levels localization=english", level);
    };
    // Comparing the whole map also proves that the levels in between send nothing more. Level 30
    // is reported too and must be absent, so the series of fives ends at 25.
    EXPECT_EQ(extras, (std::map<int, Texts>{{5, {completed(5)}},
                                            {10, {completed(10), "af_tutorial_completion af_success=true"}},
                                            {15, {completed(15)}},
                                            {20, {completed(20)}},
                                            {25, {completed(25), "af_level_achieved af_level=25"}}}));
}

TEST_F(AnalyticsTest, FoundWordsAreReportedOnTheListedLevelsOnly) {
    // Set before start-up, so that the list of levels is in place when the game reads its
    // settings.
    SetRemoteConfig(R"({"word_guessed": {"sendEventLevels": [3]}})");
    Settle();
    // Level 2 is not on the list and level 3 is, so the same actions must give no event and then
    // exactly one.
    for (const int level : {2, 3}) {
        // Playing zero levels clears dialogs out of the way without solving the level, so its
        // words are still there to be found.
        DoAll({fmt::format("goto 1 {}", level), "play 0"});
        const std::string word = Do("state")["words"][0]["word"];
        DoAll({"draw " + word, "wait 1"});
        // Without this check, a stroke that missed the word would send nothing, and level 2 would
        // pass for the wrong reason.
        ASSERT_EQ(Do("state")["words"][0]["found"], true);
        const std::string event = fmt::format("word_guessed level={} word={}", level, word);
        // Counts one exact line, because reaching and starting the level sends other events to the
        // same sink.
        EXPECT_EQ(std::ranges::count(Sent(), event), level == 3 ? 1 : 0);
    }
}

TEST_F(AnalyticsTest, EventsWaitInOrderForTheSocialSinkWhichIsAskedAgainOnEachReturn) {
    // The fault is set before start-up, so the launch events have to wait as well as the one sent
    // by hand.
    Sink<SocialAnalytics>().fault.SetMode(FaultSwitch::Mode::Failing);
    Do("settle");
    analytics->WonderWheelShow();
    // Kept for two uses: to show that the social sink had nothing, and as the record of what it
    // must receive later.
    const Json before = Log("analytics");
    EXPECT_THAT(Of(before, "social"), testing::IsEmpty());

    Sink<SocialAnalytics>().fault.SetMode(FaultSwitch::Mode::Working);
    // Leaving the game and returning makes it try the sink again, and the short wait gives the
    // events time to arrive.
    DoAll({"away 1", "wait 0.1"});
    // The product sink had the same events without delay, so equality shows that none was lost,
    // repeated or reordered.
    EXPECT_EQ(Sent("social"), Of(before, "product"));
}

TEST_F(AnalyticsTest, ConversionDataIsAskedForUntilItComesAndOnlyTheFirstCounts) {
    // With the network off no conversion data arrives by itself, even after a restart, so the
    // answers below are the first ones.
    DoAll({"set network off", "settle", "restart", "settle"});
    auto& bridge = *online::AnalyticsManager::Instance()->attributionComponent;
    // An empty answer does not count as data: no channel is set, and the next answer is still
    // accepted.
    bridge.onConversionDataSuccess("");
    EXPECT_FALSE(Properties().contains("channel"));
    // The empty af_status is reported as channel NULL, and the missing campaign as NULL too, while
    // adgroup appears under the name "ad".
    bridge.onConversionDataSuccess(R"({"af_status": "", "adgroup": "owls", "media_source": "radio"})");
    // Comes after valid data and must be ignored, so campaign stays NULL instead of becoming
    // "late".
    bridge.onConversionDataSuccess(R"({"campaign": "late"})");
    EXPECT_THAT(Properties(), IsSupersetOf({Pair("channel", "NULL"), Pair("ad", "owls"),
                                            Pair("media_source", "radio"), Pair("campaign", "NULL")}));

    DoAll({"restart", "settle"});
    // The manager is looked up again, since the earlier reference was taken before the restart. An
    // event without listeners shows that a game which already has its data no longer waits for
    // more.
    EXPECT_TRUE(
        online::AnalyticsManager::Instance()->attributionComponent->OnConversionDataReceived.IsEmpty());
}

TEST_F(AnalyticsTest, ADesktopSendsNothingAndKeepsItsFirstLaunch) {
    options.platform = PlatformKind::Desktop;
    Do("settle");
    EXPECT_TRUE(analytics->IsInitialized());
    analytics->PurchaseSuccess({});
    // The manager reports itself initialized on a desktop, yet neither the launch nor the purchase
    // may reach a sink.
    EXPECT_TRUE(Log("analytics").empty());

    // The same player now starts on a phone. The first launch must still be reported, which shows
    // that the silent desktop run did not use it up.
    options.platform = PlatformKind::Ios;
    Relaunch();
    Do("settle");
    EXPECT_THAT(Sent(), Contains("app_first_launch localization=english"));
}

}  // namespace
}  // namespace qv::test
