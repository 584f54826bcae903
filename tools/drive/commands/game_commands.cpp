/*
 * Commands that reach into the game through its own services and singletons, to report its state
 * or to trigger something in it. Those objects may not exist yet while the game starts up, so each
 * handler checks for null and then either falls back, leaves fields out or raises an error.
 * Handlers that act on the game run frames before they answer. GameCommands puts them in a table
 * with their usage and the Kind that says when they may run.
 */
#include "core/bootstrap/bootstrap.h"
#include "core/debug/debug_console.h"
#include "core/debug/debug_controller.h"
#include "core/player/i_player_data_controller.h"
#include "core/records/base64.h"
#include "core/records/record_codec.h"
#include "core/time/i_time_controller.h"
#include "core/time/time_util.h"
#include "drive/command.h"
#include "drive/game_view.h"
#include "drive/wheel.h"
#include "platform/key_value_store.h"
#include "platform/local_time.h"
#include "platform/platform.h"
#include "ui/dialogs/dialog_factory.h"

namespace qv::drive {

namespace {

Answer RunSettle(Driver& driver, Arguments& arguments) {
    arguments.End();
    Settle(driver);
    return {};
}

// The app clock, in the form that --now takes.
std::string AppTime() {
    const ITimeController* time = Services::Get<ITimeController>();
    // Until the time controller is registered, TimeUtil supplies the time, so state can report one
    // from the start.
    const DateTime now = time ? time->ActualTime() : TimeUtil::Now();
    return FormatCivilTime({now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()});
}

Answer DescribeStanding(const IPlayerDataController& player) {
    const PlayerData& wallet = player.PlayerData();
    // A player without chapter progress is reported as being in chapter 1.
    return {
        {"level", player.LocalizedLevel()},
        {"chapter", player.ChapterProgress() ? player.ChapterProgress()->level : 1},
        {"coins", wallet.coins},
        {"happiness", wallet.happiness},
        {"hints",
         {{"Shuffle", wallet.HintAmount(HintType::Shuffle)},
          {"RandomLetter", wallet.HintAmount(HintType::RandomLetter)},
          {"Flower", wallet.HintAmount(HintType::Flower)},
          {"Magnifier", wallet.HintAmount(HintType::Magnifier)}}},
    };
}

Answer DescribeCrossword(const IPlayerDataController& player) {
    // Both lists exist from the start, so without chapter progress the answer holds empty arrays
    // rather than lacking the fields.
    Answer crossword{{"words", Answer::array()}, {"bonus_words", Answer::array()}};
    if (const ChapterProgress* progress = player.ChapterProgress()) {
        for (const WordProgress& word : progress->taskProgress.wordsProgress)
            crossword["words"].push_back({{"word", word.word}, {"found", word.isComplete}});
        crossword["bonus_words"] = progress->additionalWords;
    }
    return crossword;
}

Answer RunState(Driver& driver, Arguments& arguments) {
    arguments.End();
    Answer state{{"screen", CurrentScreen()}, {"dialogs", OpenDialogs()}};

    // Asking any earlier would make a new player's record before the remote values are in.
    const IPlayerDataController* player = Services::Get<IPlayerDataController>();
    if (player && player->IsInitialized()) {
        // Merges the fields into the top level of the answer instead of nesting them.
        state.update(DescribeStanding(*player));
        state["wheel"] = WheelLetters();
        state.update(DescribeCrossword(*player));
    } else {
        // Gives the same fields as the branch above, with null for figures and empty containers
        // for the rest, so a caller finds each key at any stage. A field added above needs its
        // counterpart here.
        for (const char* field : {"level", "chapter", "coins", "happiness"}) state[field] = nullptr;
        state["hints"] = Answer::object();
        for (const char* field : {"wheel", "words", "bonus_words"}) state[field] = Answer::array();
    }
    state["now"] = AppTime();
    // Whole seconds, with the rest cut off: 5,999 ms gives 5.
    state["unix_time"] = driver.GetClock().UnixMillis() / 1000;
    // Unlike the player's fields, these two are left out altogether while there is no Bootstrap.
    if (const Bootstrap* bootstrap = Bootstrap::Instance()) {
        state["session"] = bootstrap->Session().sessionCount;
        state["first_launch"] = bootstrap->Session().isFirstLaunch;
    }
    return state;
}

Answer RunRecord(Driver& driver, Arguments& arguments) {
    const std::optional<std::string> stored = driver.GetPlatform().GetKeyValueStore().Get(arguments.Rest());
    // A key that is absent and one with an empty value give the same answer, null.
    if (!stored || stored->empty()) return {{"value", nullptr}};
    try {
        // Undoes base64, then CBOR, and parses the resulting JSON text so that the record nests in
        // the answer as a structure, not as a string. Only a RecordError falls back to the raw
        // text; any other exception fails the command.
        return {{"value", Answer::parse(codec::CborToJson(base64::Decode(*stored)))}};
    } catch (const RecordError&) {
        // Not a record, or one that was set aside as unreadable.
        return {{"value", *stored}};
    }
}

Answer RunConsole(Driver& driver, Arguments& arguments) {
    // Taken before the checks, so a missing line is reported as a usage error whatever state the
    // game is in.
    const std::string line = arguments.Rest();
    if (!driver.GetPlatform().IsTestMode()) throw std::runtime_error("the console needs --test-mode");
    const DebugController* debug = DebugController::Instance();
    if (!debug || !debug->Console()) throw std::runtime_error("the console is not there yet; settle first");
    const std::vector<std::string> output = debug->Console()->Execute(line);
    // The output is already collected; these frames let the game respond to what the command
    // changed.
    driver.RunFrames();
    return {{"output", output}};
}

Answer RunDialog(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    // Checked before the dialog is looked up, so a surplus word shows nothing.
    arguments.End();
    DialogFactory* factory = DialogFactory::Instance();
    // A missing factory and an unknown name end in the same error, so it can also mean that the
    // game has not come far enough.
    IDialog* dialog = factory ? factory->GetDialogNamed(name) : nullptr;
    if (!dialog) throw std::runtime_error(fmt::format("there is no dialog '{}'", name));
    dialog->Show();
    driver.RunFrames();
    return {};
}

}  // namespace

Commands GameCommands() {
    using enum Command::Kind;
    // state and record only read, which is why they are marked Inspect and still answer once the
    // game has asked to quit.
    return {
        {"settle", "", "runs frames until the top-most view has taken input for a second", Act, RunSettle},
        {"state", "", "the screen, the dialogs and the player's standing", Inspect, RunState},
        {"record", "KEY", "that record as stored, or null", Inspect, RunRecord},
        {"dialog", "INTERFACE", "shows a dialog as it stands, for one that no player can reach", Act,
         RunDialog},
        {"console", "TEXT", "a debug console command; 'help' lists them", Act, RunConsole},
    };
}

}  // namespace qv::drive
