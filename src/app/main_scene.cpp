#include "app/main_scene.h"

#include "core/registry/main_scene_context.h"
#include "features/butterfly/butterfly_view_component.h"
#include "features/leaderboard/leaderboard_layouts.h"
#include "features/minigames/screen/minigames_screen_layout.h"
#include "features/prize_wheel/wonder_wheel_layouts.h"
#include "features/quests/view/quests_button_component.h"
#include "features/seasons/season_layouts.h"
#include "game/effects/coins_fly_vfx.h"
#include "game/home/home_layout.h"
#include "game/launcher/launcher_layout.h"
#include "game/level/level_layout.h"
#include "game/level_complete/level_complete_layout.h"
#include "game/tutorial/tutorial_layout.h"
#include "market/offers/sale_badge_component.h"
#include "ui/coins/coins_ui_component.h"

namespace qv {

namespace {

// A feature lends a widget or a screen with one line in one of these lists; what is not set is left out.

// Down the sides of the home and level-complete screens.
game::FeatureButtonTemplates SideButtons() {
    game::FeatureButtonTemplates buttons;
    buttons.wonderWheel = prize_wheel::BuildWonderWheelButton;
    buttons.seasons = seasons::BuildSeasonsButton;
    buttons.leaderboard = leaderboard::BuildLeaderboardButton;
    buttons.quests = quests::BuildQuestsButton;
    return buttons;
}

game::LevelScreenWidgets LevelWidgets() {
    game::LevelScreenWidgets widgets;
    widgets.levelComplete = [](Node& root) -> auto& { return game::BuildLevelComplete(root, SideButtons()); };
    widgets.butterflyView = butterfly::BuildButterflyView;
    return widgets;
}

CoinsUiParts CoinsCounterParts() {
    CoinsUiParts parts;
    parts.coinsFly = game::BuildCoinsFlyVfx;
    parts.saleBadge = market::BuildSaleBadge;
    return parts;
}

game::Screens Screens() {
    game::Screens screens;
    screens.home = [](Node& root) -> auto& { return game::BuildHomeScreen(root, SideButtons()); };
    screens.level = [](Node& root) -> auto& { return game::BuildLevelScreen(root, LevelWidgets()); };
    screens.minigames = minigames::BuildMinigamesScreen;
    screens.tutorials["TutorialLevel"] = [](Node& root) -> auto& {
        return game::BuildTutorialLevel(root, LevelWidgets().levelComplete);
    };
    return screens;
}

}  // namespace

// The context comes first, because the scene's parts register in it as they are enabled.
void BuildMainScene(Node& scene) {
    auto& context = scene.AddChild("Context").Add<MainSceneContext>();
    context.launcher = &scene.Instantiate(
        "Screens", [](Node& root) -> auto& { return game::BuildLauncher(root, Screens()); });
    scene.Instantiate("Coins", [](Node& root) { BuildCoinsUi(root, CoinsCounterParts()); });
}

}  // namespace qv
