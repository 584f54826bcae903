/*
 * Moves the game between levels and plays them. Each handler reads its arguments, calls End, and
 * then mostly hands over to the autoplay, monkey, watchdog or wheel helpers. Goto does its own
 * work: it asks for the chapter's skin, runs frames until the callback has set the task, and then
 * asks for the level to be shown if a level screen is up.
 */
#include <fmt/format.h>

#include "core/events/i_event_dispatcher.h"
#include "core/game_data/i_game_data.h"
#include "core/player/i_player_data_controller.h"
#include "core/records/json_wrapper.h"
#include "core/registry/services.h"
#include "drive/autoplay.h"
#include "drive/command.h"
#include "drive/game_view.h"
#include "drive/monkey.h"
#include "drive/watchdog.h"
#include "drive/wheel.h"

namespace qv::drive {

namespace {

// In seconds of the driver's clock: RunUntil turns 10 into 600 frames, however long those really
// take.
constexpr double kLongestSkinLoad = 10;

// Guards the handlers that read game data or set a task. The controller may be missing as well as
// uninitialized, so the pointer is tested first.
void RequireGameData() {
    const IPlayerDataController* player = Services::Get<IPlayerDataController>();
    if (!player || !player->IsInitialized())
        throw std::runtime_error("the levels are not loaded yet; settle first");
}

Answer RunLevels(Driver&, Arguments& arguments) {
    arguments.End();
    RequireGameData();
    const Service<IGameData> gameData;
    // ToJson returns text. It is parsed again so that the chapters nest in the answer and are not
    // one long string.
    return {
        {"chapters", Answer::parse(JsonWrapper::ToJson(gameData->ChaptersData()))},
        {"vocabulary", gameData->VocabularyData().words},
    };
}

Answer RunGoto(Driver& driver, Arguments& arguments) {
    const int chapter = arguments.Count();
    const int level = arguments.Count();
    arguments.End();
    RequireGameData();

    // Shared with the callback, which may still run after the timeout below has thrown and this
    // function is gone. The optional tells "not called yet" from "called, and the task was
    // refused".
    const auto isSet = std::make_shared<std::optional<bool>>();
    Services::Get<IGameData>()->UpdateSkin(chapter, [isSet, chapter, level] {
        *isSet = Services::Get<IPlayerDataController>()->TrySetTask(chapter, level);
    });
    // RunUntil tests the condition before it runs a frame, so a callback that has already come is
    // noticed at once.
    if (!driver.RunUntil([&isSet] { return isSet->has_value(); }, kLongestSkinLoad)) {
        throw std::runtime_error("the chapter's picture did not load");
    }
    // The first star follows the pointer, the second reads the optional, which holds a value
    // because RunUntil returned true.
    if (!**isSet) throw std::runtime_error(fmt::format("there is no level {} in chapter {}", level, chapter));

    // The cheats dialog opens only from home. A level that is being played must give way to the new one.
    if (const std::string_view screen = CurrentScreen();
        screen == "level" || screen == "tutorial" || screen == "level_complete")
        Services::Get<IEventDispatcher>()->TriggerEvent(events::kGameShowLevelRequest, {});
    // Gives the request one frame before the answer goes out.
    driver.RunFrames();
    return {};
}

Answer RunDraw(Driver& driver, Arguments& arguments) {
    const std::string word = arguments.Word();
    arguments.End();
    // Asked before the word is drawn, since the drawing runs frames and may itself change whether
    // the wheel takes input. The word is drawn either way.
    const bool isTaken = WheelTakesInput(driver);
    DrawWord(driver, word);
    return {{"taken", isTaken}};
}

Answer RunPlay(Driver& driver, Arguments& arguments) {
    const int count = arguments.Count();
    arguments.End();
    PlayLevels(driver, count);
    return {};
}

Answer RunReach(Driver& driver, Arguments& arguments) {
    const std::string view = arguments.Word();
    arguments.End();
    ReachView(driver, view);
    return {};
}

Answer RunSolve(Driver& driver, Arguments& arguments) {
    arguments.End();
    SolveLevel(driver);
    return {};
}

Answer RunRandomPlay(Driver& driver, Arguments& arguments) {
    const int count = arguments.Count();
    arguments.End();
    RunMonkey(driver, count);
    return {};
}

Answer RunCheck(Driver& driver, Arguments& arguments) {
    arguments.End();
    // A new Watchdog for each call, so nothing that one check noted carries over to the next.
    Watchdog(driver).CheckAtRest();
    return {};
}

}  // namespace

Commands LevelCommands() {
    using enum Command::Kind;
    return {
        {"draw", "WORD", "drags across the wheel's letters and releases", Act, RunDraw},
        {"levels", "", "the loaded level set and its bonus words", Inspect, RunLevels},
        {"goto", "CHAPTER LEVEL", "jumps there as the cheats dialog does", Act, RunGoto},
        {"play", "N", "finishes that many levels, dismissing what is in the way", Act, RunPlay},
        {"reach", "INTERFACE|SCREEN", "dismisses dialogs until that one, or that screen, is on top", Act,
         RunReach},
        {"solve", "", "finishes this level and stops as the level-complete screen comes up", Act, RunSolve},
        {"monkey", "N", "that many random taps, drags, words, absences and outages", Act, RunRandomPlay},
        {"check", "", "waits until a view takes input and the coins counter shows the wallet", Act, RunCheck},
    };
}

}  // namespace qv::drive
