/*
 * Works out where the game stands from its services, scene tree and visible controls, and waits
 * for it to come to rest. Settle is the loop that joins the rest: every few frames it compares the
 * current screen and open dialogs with the last look and asks TakesInput whether the view would
 * react. The queries run no frames themselves, so their answers hold until the next frame.
 */
#include "drive/game_view.h"

#include <algorithm>
#include <ranges>

#include "core/bootstrap/bootstrap.h"
#include "core/features/minigames/i_minigames_screen_component.h"
#include "core/game_data/i_game_data.h"
#include "core/view/i_coins_ui.h"
#include "core/view/i_top_bar_component.h"
#include "drive/screen.h"
#include "drive/wheel.h"
#include "engine/canvas/stage.h"
#include "engine/scene/scene_tree.h"
#include "game/tutorial/tutorial_level.h"
#include "platform/ads/ad_service.h"
#include "platform/platform.h"
#include "ui/dialogs/dialog_factory.h"

namespace qv::drive {

namespace {

// Searches depth first. An inactive node rules out its whole subtree, and a node with a
// LevelBehaviour settles its own branch without a look at its children.
bool IsTeaching(const Node& node) {
    if (!node.IsActive()) return false;
    if (const auto* level = node.Get<game::LevelBehaviour>()) {
        // The cast gives null for a level that is not this tutorial, which then counts as not
        // teaching.
        const auto* tutorial = dynamic_cast<const game::TutorialLevel01*>(level);
        return tutorial && tutorial->IsTeaching();
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (IsTeaching(node.Child(i))) return true;
    }
    return false;
}

// It takes taps all through a minigame, so it does not tell whether a task is ready.
bool IsWayOutOfMinigame(const Node& control) {
    return control.Name() == "Back" && control.GetInParents<IMinigamesScreenComponent>();
}

bool IsInBar(const Node& control) {
    return control.GetInParents<ICoinsUiComponent>() || control.GetInParents<ITopBarComponent>();
}

}  // namespace

bool IsStartUpOver() {
    return Bootstrap::Instance() && Bootstrap::Instance()->IsInitialized();
}

std::string_view CurrentScreen() {
    if (!IsStartUpOver()) return "splash";
    const IGameData* gameData = Services::Get<IGameData>();
    // Missing game data is treated like a screen that has not announced itself.
    switch (gameData ? gameData->SharedData().ScreenTrigger() : ScreenTriggerType::None) {
        case ScreenTriggerType::Home:
            return "home";
        case ScreenTriggerType::Level:
            // The tutorial shares the Level trigger, so the scene has to be searched to tell the
            // two apart.
            return IsTeaching(SceneRoot()) ? "tutorial" : "level";
        case ScreenTriggerType::LevelComplete:
            return "level_complete";
        case ScreenTriggerType::Minigames:
            return "minigames";
        case ScreenTriggerType::None:
            break;
    }
    return "none";
}

std::vector<std::string> OpenDialogs() {
    std::vector<std::string> names;
    // Without a factory the list is empty, as it is when no dialog is open.
    if (const DialogFactory* factory = DialogFactory::Instance()) {
        for (const auto& dialog : factory->OpenDialogs()) names.emplace_back(dialog.type.Name());
    }
    return names;
}

bool IsViewControl(const Shown& shown) {
    return shown.isControl && !IsInBar(*shown.node);
}

bool TakesInput(Driver& driver) {
    // An ad ends by itself, and is waited out.
    if (driver.GetPlatform().Get<AdService>().IsShowing()) return false;
    // With no announced screen there is no view to wait for, so this counts as taking input and
    // Settle can end there.
    if (CurrentScreen() == "none" || WheelTakesInput(driver)) return true;
    Stage& stage = driver.GetEngine().GetStage();
    const TapMap taps(stage);
    // From the front, where the controls that are within reach tend to be.
    return std::ranges::any_of(taps.VisibleNodes() | std::views::reverse, [&](const NodeView& view) {
        const Node& node = *view.node;
        // The set lookup comes first, so the tap point is worked out just for controls. The rect
        // is converted because TapPoint is given window coordinates.
        return taps.Controls().contains(&node) &&
               taps.TapPoint(node, stage.RectToWindow(view.VisibleRect())) && !IsInBar(node) &&
               !IsWayOutOfMinigame(node);
    });
}

void Settle(Driver& driver, double steadySeconds) {
    // 7200 frames, or 120 s on the driver's clock. At four frames a look that is at most 1800
    // looks.
    constexpr int kLongestWait = 120 * Driver::kFramesPerSecond;

    // Surveying the screen costs far more than a frame does.
    constexpr int kFramesPerLook = 4;

    int steadyFrames = 0;
    auto view = std::pair(CurrentScreen(), OpenDialogs());
    for (int frames = 0; frames < kLongestWait; frames += kFramesPerLook) {
        driver.RunFrames(kFramesPerLook);
        // After a quit RunFrames does nothing, so waiting on could not change the view.
        if (driver.HasQuit()) throw std::runtime_error("the game has quit");
        if (const Bootstrap* bootstrap = Bootstrap::Instance(); bootstrap && bootstrap->Failure())
            throw std::runtime_error("start-up failed: " + *bootstrap->Failure());

        // Stores the new view and returns the old one, so each look is compared with the one just
        // before it.
        const auto before = std::exchange(view, {CurrentScreen(), OpenDialogs()});
        const bool isSteady = view == before && IsStartUpOver() && TakesInput(driver);
        // One unsteady look starts the count again from zero.
        steadyFrames = isSteady ? steadyFrames + kFramesPerLook : 0;
        // The comparison is strict: for 1 s, 60 steady frames are not enough and 64 are, which
        // takes 16 looks. Even with 0 s, one steady look is needed.
        if (steadyFrames > steadySeconds * Driver::kFramesPerSecond) return;
    }
    throw std::runtime_error(IsStartUpOver() ? "no view took input in 120 s" : "start-up took over 120 s");
}

}  // namespace qv::drive
