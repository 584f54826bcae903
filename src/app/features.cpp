#include "app/features.h"
#include "game/happiness/happiness_points_component.h"
#include "ui/tooltips/tooltip_controller.h"

namespace qv {

// Each feature has a node of its own: `&node.AddChild("Quests").Add<quests::QuestsComponent>()`, or
// `&node.Instantiate("Quests", quests::BuildQuests)` when it needs wiring.
FeatureProvider& BuildFeatures(Node& node) {
    auto& provider = node.Add<FeatureProvider>();

    provider.welcomeGiftComponent = nullptr;

    provider.rateUsComponent = nullptr;

    provider.rewardedWordComponent = nullptr;

    provider.happinessPointsComponent = &node.AddChild("Happiness").Add<game::HappinessPointsComponent>();

    provider.butterflyComponent = nullptr;

    provider.seasonsComponent = nullptr;

    provider.tooltipComponent = &node.AddChild("Tooltips").Add<TooltipController>();

    provider.dailyGiftComponent = nullptr;

    provider.wonderWheelComponent = nullptr;

    provider.dictionaryComponent = nullptr;

    provider.exploreComponent = nullptr;

    provider.questsComponent = nullptr;

    provider.minigamesComponent = nullptr;

    provider.leaderboardComponent = nullptr;

    return provider;
}

}  // namespace qv
