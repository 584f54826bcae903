/*
 * Plays a running game by tapping what the screen shows. Run goes from the home screen to a level,
 * and closes the dialogs after each control it tries, so that the next one can be reached.
 * Controls are kept as paths and looked up anew for each tap, since a tap can change the whole
 * screen. The random taps depend on the seed and on the controls then in reach.
 */
#include "bad_data/tour.h"

#include <random>

#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "drive/autoplay.h"
#include "drive/game_view.h"
#include "drive/player.h"
#include "drive/screen.h"

namespace qv::test {

namespace {

constexpr double kGlance = 0.1;
constexpr double kClickDelay = 0.3;
constexpr int kTapsInADialog = 2;

class Tour {
public:
    Tour(drive::Driver& driver, unsigned seed) : _driver(driver), _dice(seed) {}

    void Run() {
        CloseDialogs();
        if (drive::CurrentScreen() == "home") TryEverything();
        // Asked again, as trying the controls may have led away from the home screen.
        if (drive::CurrentScreen() == "home") Tap("Safe/Play");
        // With a progress that is past the last level there is nothing to play.
        if (!Services::Get<IPlayerDataController>()->GetCurrentTask()) return CloseDialogs();

        drive::PlayLevels(_driver, 0);
        // A control that is not there makes Tap return false and is passed over.
        for (const char* control : {"Gift/Open", "RandomLetter/View/Use", "Flower/View/Use"}) {
            if (Tap(control)) CloseDialogs();
        }
        drive::SolveLevel(_driver);
        drive::PlayLevels(_driver, 0);
    }

private:
    std::vector<std::string> Controls() const {
        std::vector<std::string> paths;
        const drive::Screen screen(_driver.GetEngine().GetStage());
        for (const drive::Shown& shown : screen.Nodes()) {
            if (shown.isControl && screen.TapPoint(shown)) paths.push_back(shown.path);
        }
        return paths;
    }

    // False if there is no such control within reach.
    bool Tap(std::string_view pathEnding) {
        const drive::Screen screen(_driver.GetEngine().GetStage());
        const std::vector<const drive::Shown*> found = screen.FindAll(pathEnding);
        // Just the first match counts: if it is out of reach, later ones are not tried.
        const std::optional<Vec2> point = found.empty() ? std::nullopt : screen.TapPoint(*found.front());
        if (!point) return false;
        drive::Tap(_driver, *point);
        _driver.RunSeconds(kClickDelay);
        drive::Settle(_driver, kGlance);
        return true;
    }

    void CloseDialogs() {
        drive::Settle(_driver, kGlance);
        drive::CloseDialogs(_driver);
    }

    void TryEverything() {
        for (const std::string& path : Controls()) {
            // Play is left for Run, which taps it after the other controls.
            if (path.ends_with("/Play") || path.ends_with("/Settings") || !Tap(path)) continue;
            for (int taps = 0; taps < kTapsInADialog && !drive::OpenDialogs().empty(); ++taps) TapAnything();
            CloseDialogs();
        }
    }

    void TapAnything() {
        std::vector<std::string> paths = Controls();
        // Without these, the taps go to what the dialog offers; CloseDialogs does the closing.
        std::erase_if(paths,
                      [](auto& path) { return path.ends_with("/Close") || path.ends_with("/Backdrop"); });
        if (!paths.empty()) Tap(paths[_dice() % paths.size()]);
    }

    drive::Driver& _driver;
    std::mt19937 _dice;
};

}  // namespace

void TourTheGame(drive::Driver& driver, unsigned seed) {
    Tour(driver, seed).Run();
}

}  // namespace qv::test
