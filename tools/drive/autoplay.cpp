/*
 * Plays the game through its screen, as a loop of looking, acting and letting time run. While the
 * wheel takes input the next unfinished word is drawn; otherwise Dismiss taps the control that
 * looks most likely to lead on. What was tapped is counted in _taps, which steers later choices
 * until a word is drawn. The loops have a limit on their steps and raise an error when they get
 * nowhere. Each public function makes its own AutoPlayer, so no counts carry over between calls.
 */
#include "drive/autoplay.h"

#include <fmt/format.h>

#include <map>

#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "drive/game_view.h"
#include "drive/player.h"
#include "drive/screen.h"
#include "drive/wheel.h"
#include "ui/localization/terms.h"

namespace qv::drive {

namespace {

constexpr double kGlance = 0.1;
constexpr double kLongestWord = 3;
constexpr double kLongestFinish = 30;
constexpr int kMostStepsALevel = 200;
constexpr int kMostDismissals = 30;

// The best first. A name stands for all that begin with it.
constexpr std::string_view kWaysOut[] = {"Close", "Ok",   "Continue", "Collect", "Claim", "NoThanks",
                                         "Later", "Skip", "Cancel",   "Next",    "Done",  "Backdrop"};
constexpr const char* kWayOutTerms[] = {"misc/ok",        "misc/continue", "misc/collect",
                                        "misc/no_thanks", "misc/cancel",   "misc/tap_to_continue"};
constexpr std::string_view kCostly[] = {"Buy",   "Price",  "Purchase", "Watch",
                                        "Video", "Double", "Spin",     "Store"};

// A control that says nothing of itself is tried only once the proper ones have each failed this often.
constexpr int kUnknownHandicap = 3;

bool MayCost(const Shown& control) {
    // Looks anywhere in the name, whereas the ways out must stand at its start. A control called
    // "CollectDouble" is therefore left alone, although it begins with "Collect".
    const std::string& name = control.node->Name();
    return std::ranges::any_of(kCostly, [&name](auto word) { return name.find(word) != name.npos; });
}

// Its place in the order of preference, for a control that leads on.
std::optional<int> RankOf(const Shown& control, bool isInDialog) {
    const std::string& name = control.node->Name();
    const auto named = std::ranges::find_if(kWaysOut, [&name](auto way) { return name.starts_with(way); });
    // The position in the list is the rank, and lower is better: "CloseButton" gets 0, "Backdrop"
    // 11.
    if (named != std::end(kWaysOut)) return static_cast<int>(named - kWaysOut);

    const auto isLabel = [&](const char* term) { return control.text == Terms::Current().Translate(term); };
    const std::string_view screen = CurrentScreen();
    const bool leadsOn = std::ranges::any_of(kWayOutTerms, isLabel) ||
                         (name == "Play" && !isInDialog && screen == "home") ||
                         (name == "Back" && (isInDialog || screen == "minigames"));
    // Controls known by their label, and Play and Back where they count, share rank 12, behind all
    // the names in the list.
    return leadsOn ? std::optional<int>(std::ssize(kWaysOut)) : std::nullopt;
}

class AutoPlayer {
public:
    explicit AutoPlayer(Driver& driver) : _driver(driver) {}

    void Play(int count) {
        Settle(_driver, kGlance);
        // The goal is a total, not a number of rounds. If the current level is already finished,
        // it counts as done before the start and not towards count.
        const long long target = FinishedLevels() + count;
        long long finished = FinishedLevels();
        for (int steps = 0; steps < kMostStepsALevel; ++steps) {
            // The step limit holds for one level: whenever the total changes the count starts
            // again, so a long run is not cut short.
            if (FinishedLevels() != std::exchange(finished, FinishedLevels())) steps = 0;
            // After the last level no wheel will come up again, so the run has to end here, as a
            // success only if the target was met.
            if (IsLevelFinished() && !_player->NextTaskExists()) {
                if (finished < target) throw std::runtime_error("there are no more levels");
                return Settle(_driver);
            }
            if ((count == 0 || finished >= target) && CanDraw()) {
                Settle(_driver);
                // Asked again because a dialog may have opened during the longer settling; the
                // loop then goes on and dismisses it.
                if (CanDraw()) return;
            }
            CanDraw() ? DrawNextWord() : Dismiss();
            Settle(_driver, kGlance);
        }
        throw std::runtime_error(fmt::format("stuck on the screen '{}' with the dialogs [{}]",
                                             CurrentScreen(), fmt::join(OpenDialogs(), ", ")));
    }

    void Solve() {
        Settle(_driver, kGlance);
        for (int steps = 0; !IsLevelFinished() && steps < kMostStepsALevel; ++steps) {
            CanDraw() ? DrawNextWord() : Dismiss();
            // Stops in the very frame in which the level is finished or the wheel is ready.
            // Settling here could run past the moment at which the level-complete screen comes up,
            // where Solve has to end.
            _driver.RunUntil([this] { return IsLevelFinished() || CanDraw(); }, kLongestWord);
        }
        if (!_driver.RunUntil([] { return CurrentScreen() == "level_complete"; }, kLongestFinish))
            throw std::runtime_error(fmt::format("stuck on the screen '{}'", CurrentScreen()));
    }

    void Reach(std::string_view view) {
        for (int steps = 0; steps < kMostDismissals; ++steps) {
            Settle(_driver);
            const std::vector<std::string> dialogs = OpenDialogs();
            // An open dialog hides the screen beneath it, so a screen counts as reached only when
            // no dialog is open.
            if (view == (dialogs.empty() ? CurrentScreen() : dialogs.back())) return;
            // With no dialog left there is nothing to dismiss, and the wrong screen is reported at
            // once.
            if (dialogs.empty()) break;
            Dismiss();
        }
        throw std::runtime_error(fmt::format("'{}' did not come; the screen is '{}' with the dialogs [{}]",
                                             view, CurrentScreen(), fmt::join(OpenDialogs(), ", ")));
    }

    void CloseDialogs() {
        for (int steps = 0; !OpenDialogs().empty(); ++steps) {
            if (steps == kMostDismissals)
                throw std::runtime_error(
                    fmt::format("stuck in the dialogs [{}]", fmt::join(OpenDialogs(), ", ")));
            Dismiss();
            Settle(_driver, kGlance);
        }
    }

private:
    bool IsLevelFinished() const {
        // Without chapter progress the level counts as unfinished.
        return _player->ChapterProgress() && _player->ChapterProgress()->taskProgress.isComplete;
    }
    // Level 7 gives 6 while it is being played and 7 once it is complete. Level 8 then starts at 7
    // as well, so moving on does not count a level twice.
    long long FinishedLevels() const { return _player->LocalizedLevel() - (IsLevelFinished() ? 0LL : 1LL); }

    bool CanDraw() {
        const std::string_view screen = CurrentScreen();
        return (screen == "level" || screen == "tutorial") && !IsLevelFinished() && OpenDialogs().empty() &&
               WheelTakesInput(_driver);
    }

    // In the crossword's order, which is the one that the tutorial insists on.
    void DrawNextWord() {
        // A drawn word is taken as progress, so the controls all start afresh the next time
        // something is in the way.
        _taps.clear();
        const std::vector<WordProgress>& words = _player->ChapterProgress()->taskProgress.wordsProgress;
        const auto next = std::ranges::find(words, false, &WordProgress::isComplete);
        if (next != words.end()) DrawWord(_driver, std::string(next->word));
    }

    // Taps the most promising control of those tried least, so that one which leads nowhere does not
    // hold the others up.
    void Dismiss() {
        const Screen screen(_driver.GetEngine().GetStage());
        const bool isInDialog = !OpenDialogs().empty();
        std::optional<std::tuple<int, int, const Shown*>> best;
        for (const Shown& control : screen.Nodes()) {
            if (!IsViewControl(control) || MayCost(control) || !screen.TapPoint(control)) continue;
            const std::optional<int> rank = RankOf(control, isInDialog);
            const bool showsAmount = control.text.find_first_of("0123456789") != std::string::npos;
            // Outside a dialog a control without a rank is never tapped. Inside one it may be,
            // unless its text holds a digit, which could be a price.
            if (!rank && (!isInDialog || showsAmount)) continue;
            // Tuples compare from the left: fewest taps, then best rank. After one tap on Close
            // (1, 0), an untried Ok (0, 1) goes first. A control without a rank starts at 3, and
            // on a tie the ranked one still wins.
            const std::tuple choice{_taps[control.path] + (rank ? 0 : kUnknownHandicap),
                                    rank.value_or(std::numeric_limits<int>::max()), &control};
            if (!best || choice < *best) best = choice;
        }
        // With nothing to tap, time still passes below, so an animation can end before the caller
        // looks again.
        if (best) {
            const Shown& control = *std::get<const Shown*>(*best);
            ++_taps[control.path];
            Tap(_driver, screen.RequireTapPoint(control));
        }
        // A button clicks only once its punch has ended.
        _driver.RunSeconds(0.4);
    }

    Driver& _driver;
    Service<IPlayerDataController> _player;
    std::map<std::string, int> _taps;  // by path, since the last word
};

}  // namespace

void PlayLevels(Driver& driver, int count) {
    AutoPlayer(driver).Play(count);
}

void ReachView(Driver& driver, std::string_view view) {
    AutoPlayer(driver).Reach(view);
}

void CloseDialogs(Driver& driver) {
    AutoPlayer(driver).CloseDialogs();
}

void SolveLevel(Driver& driver) {
    AutoPlayer(driver).Solve();
}

}  // namespace qv::drive
