/*
 * Builds the node tree of the minigame screen and wires its parts into the component: sounds,
 * fading view, task views and back button. It also reads the debug switch from a config file,
 * which takes effect only in test mode.
 */
#include "features/minigames/screen/minigames_screen_layout.h"

#include "core/config/base_config.h"
#include "features/minigames/tasks/task_layouts.h"
#include "ui/theme/kit_controls.h"

namespace qv::minigames {

namespace {

struct ScreenSetup {
    bool minigamesDebug = false;
    QV_FIELDS(minigamesDebug)
};

}  // namespace

MinigamesScreenComponent& BuildMinigamesScreen(Node& root) {
    auto& screen = root.Add<MinigamesScreenComponent>();
    screen.minigamesDebug = LoadConfigFile<ScreenSetup>("minigames_screen").minigamesDebug;
    screen.backgroundSoundComponent = &kit::Music(root.AddChild("Music"), "music_level");
    // Must follow the order of Effect, whose value is used as the index: Correct is 2 and plays
    // "minigame_right".
    screen.soundComponent = &kit::Sounds(root, {"dialog_show", "dialog_hide", "minigame_right",
                                                "minigame_wrong", "minigame_results", "level_start"});

    // Only this child is switched on and off. The component sits on the root, so hiding the view
    // does not deactivate the node that runs its routines.
    Node& view = root.AddChild("View").SetActive(false);
    screen.container = &view;
    screen.sortableUiComponent = &kit::Layer(view, SortingLayer::Game);
    screen.canvasGroup = &view.Add<CanvasGroup>();
    view.AddChild("Shade").Add<Image>(kit::kNight.WithAlpha(0.3f));

    Node& safe = kit::SafeArea(view);
    screen.minigameComponents = {
        &BuildOrthographyTask(safe.AddChild("Orthography")),
        &BuildMissingWordTask(safe.AddChild("MissingWord")),
        &BuildOppositeWordTask(safe.AddChild("OppositeWord")),
    };
    screen.backBtn = &kit::RoundButton(
        kit::Child(safe, "Back", kit::kRoundButtonSize, {90, -100}, anchor::kTopLeft), "icons/back");
    return screen;
}

}  // namespace qv::minigames
