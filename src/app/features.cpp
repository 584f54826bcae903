/*
 * Builds the game's features as children of one node and records each in the FeatureProvider on
 * that node, through which other code can reach them. It is the last of the start-up items, after
 * the services that features look for. A new feature needs a field in the provider and a line here
 * that fills it.
 */
#include "app/features.h"

#include "features/butterfly/butterfly_component.h"
#include "features/daily_gift/daily_gift_controller.h"
#include "features/dictionary/dictionary_component.h"
#include "features/explore/explore_component.h"
#include "features/leaderboard/leaderboard_component.h"
#include "features/minigames/minigames_component.h"
#include "features/prize_wheel/wonder_wheel_controller.h"
#include "features/prompts/rate_us_component.h"
#include "features/quests/quests_component.h"
#include "features/rewarded_word/rewarded_word_component.h"
#include "features/seasons/seasons_component.h"
#include "features/welcome_gift/welcome_gift_component.h"
#include "game/happiness/happiness_points_component.h"
#include "ui/tooltips/tooltip_controller.h"

namespace qv {

// Each feature has a node of its own: `&node.AddChild("Quests").Add<quests::QuestsComponent>()`, or
// `&node.Instantiate("Quests", quests::BuildQuests)` when it needs wiring.
FeatureProvider& BuildFeatures(Node& node) {
    // The provider is added first and its fields are filled one by one. While a feature is being
    // added, its own field and those of the features below it are not yet set, so a feature must
    // not read them from the provider that early.
    auto& provider = node.Add<FeatureProvider>();
    provider.welcomeGiftComponent = &node.AddChild("WelcomeGift").Add<welcome_gift::WelcomeGiftComponent>();
    provider.rateUsComponent = &node.AddChild("RateUs").Add<prompts::RateUsComponent>();
    provider.rewardedWordComponent =
        &node.AddChild("RewardedWord").Add<rewarded_word::RewardedWordComponent>();
    provider.happinessPointsComponent = &node.AddChild("Happiness").Add<game::HappinessPointsComponent>();
    provider.butterflyComponent = &node.Instantiate("Butterfly", butterfly::BuildButterflyController);
    provider.seasonsComponent = &node.AddChild("Seasons").Add<seasons::SeasonsComponent>();
    provider.tooltipComponent = &node.AddChild("Tooltips").Add<TooltipController>();
    provider.dailyGiftComponent = &node.AddChild("DailyGift").Add<daily_gift::DailyGiftController>();
    // The node is called "PrizeWheel" but the field wonderWheelComponent; a search by node name
    // needs the former.
    provider.wonderWheelComponent = &node.Instantiate("PrizeWheel", prize_wheel::BuildWonderWheelController);
    provider.dictionaryComponent = &node.AddChild("Dictionary").Add<dictionary::DictionaryComponent>();
    provider.exploreComponent = &node.AddChild("Explore").Add<explore::ExploreComponent>();
    provider.questsComponent = &node.AddChild("Quests").Add<quests::QuestsComponent>();
    provider.minigamesComponent = &node.AddChild("Minigames").Add<minigames::MinigamesComponent>();
    provider.leaderboardComponent = &node.AddChild("Leaderboard").Add<leaderboard::LeaderboardComponent>();

    // The pointers refer to components on the child nodes, so they hold only while those nodes do.
    return provider;
}

}  // namespace qv
