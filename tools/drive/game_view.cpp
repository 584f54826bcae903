#include "drive/game_view.h"

#include <algorithm>

#include "core/bootstrap/bootstrap.h"
#include "drive/screen.h"

namespace qv::drive {

bool IsStartUpOver() {
    return Bootstrap::Instance() && Bootstrap::Instance()->IsInitialized();
}

std::string_view CurrentScreen() {
    return IsStartUpOver() ? "none" : "splash";
}

bool TakesInput(Driver& driver) {
    const Screen screen(driver.GetEngine().GetStage());
    const auto isTappable = [&screen](const Shown& shown) {
        return shown.isControl && screen.TapPoint(shown);
    };
    return std::ranges::none_of(screen.Nodes(), &Shown::isControl) ||
           std::ranges::any_of(screen.Nodes(), isTappable);
}

void Settle(Driver& driver) {
    constexpr double kLongestWait = 120;
    int steadyFrames = 0;
    const auto isSettled = [&] {
        if (const Bootstrap* bootstrap = Bootstrap::Instance(); bootstrap && bootstrap->Failure())
            throw std::runtime_error("start-up failed: " + *bootstrap->Failure());
        steadyFrames = IsStartUpOver() && TakesInput(driver) ? steadyFrames + 1 : 0;
        return steadyFrames > Driver::kFramesPerSecond;
    };
    if (driver.RunUntil(isSettled, kLongestWait)) return;
    if (driver.HasQuit()) throw std::runtime_error("the game has quit");
    throw std::runtime_error(IsStartUpOver() ? "no view took input in 120 s" : "start-up took over 120 s");
}

}  // namespace qv::drive
