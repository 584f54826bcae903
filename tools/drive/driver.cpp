/*
 * Runs the app frame by frame on a clock that it moves by hand. GetApp builds the app on demand
 * and replays the stored conditions on it, and Start loads the game before the first frame.
 * Pointer, waiting and condition calls build on these two. Before PassTime moves the clock it
 * waits for the main queue's tickets, so work on other threads is finished at the old time.
 */
#include "drive/driver.h"

#include <chrono>

#include "engine/input/input.h"
#include "platform/data_files.h"
#include "platform/platform.h"
#include "platform/reachability.h"

namespace qv::drive {

namespace {

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1, and 0.008 s is none.
long FramesIn(double seconds) {
    return std::lround(seconds * Driver::kFramesPerSecond);
}

}  // namespace

Driver::Driver(AppOptions options, std::int64_t unixMillis)
    : _options(std::move(options)), _clock(unixMillis) {
    GetApp();
}

App& Driver::GetApp() {
    if (!_app) {
        // A player's launches do not all roll the same dice either.
        AppOptions options = _options;
        // With a seed of 7 the launches get 7, 8 and 9. The change is made to a copy, so _options
        // keeps the seed it was given.
        options.seed += _launches++;
        _app = std::make_unique<App>(std::move(options), AppHost::Driver, _clock);
        for (const Condition& condition : _conditions) condition.apply(*_app);
    }
    return *_app;
}

void Driver::Start() {
    if (GetApp().IsStarted()) return;
    _app->Start();
    // RunFrames calls Start again, and the check above ends that recursion. The first RunFrames(4)
    // on a new app thus runs five frames.
    RunFrames();
}

void Driver::Quit() {
    _heldAt.reset();
    _app.reset();
}

void Driver::Kill() {
    if (!_app) return;
    // Work that earlier frames handed to other threads counts as done, or it would be a race.
    GetEngine().GetMainQueue().WaitForTickets();
    // Both cuts come before Quit, because destroying the app may still try to save or send.
    GetPlatform().GetDataFiles().SetMode(DataFiles::Mode::CutOff);
    GetPlatform().GetReachability().SetEnabled(false);
    Quit();
}

void Driver::RunFrames(long count) {
    Start();
    for (long i = 0; i < count && !HasQuit(); ++i) {
        PassTime(1.0 / kFramesPerSecond);
        // Real time, taken after PassTime, so the wait for other threads is not counted as part of
        // the frame.
        const auto began = std::chrono::steady_clock::now();
        GetEngine().RunFrame();
        const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - began;
        _frameTimes.push_back(spent.count());
    }
}

void Driver::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    Start();
    // The condition is tested once more after the last frame. For 0.05 s that is three frames and
    // up to four tests.
    for (long left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0 || HasQuit()) return false;
        RunFrames();
    }
    return true;
}

void Driver::Press(Vec2 pixel) {
    if (_heldAt) throw std::runtime_error("the pointer is held; release it first");
    Start();
    _heldAt = pixel;
    CurrentInput().PointerDown(pixel);
    RunFrames();
}

void Driver::Move(Vec2 pixel) {
    RequireHeld();
    _heldAt = pixel;
    CurrentInput().PointerMove(pixel);
    RunFrames();
}

void Driver::Release() {
    RequireHeld();
    // The exchange clears the held state and lifts the pointer where it last was.
    CurrentInput().PointerUp(*std::exchange(_heldAt, {}));
    RunFrames();
}

void Driver::RequireHeld() const {
    if (!_heldAt) throw std::runtime_error("the pointer is not held; press first");
}

void Driver::Away(double seconds) {
    Start();
    // A held pointer is dropped without a PointerUp, so a later Release raises until there is a
    // new Press.
    _heldAt.reset();
    GetEngine().SetFocused(false);
    GetEngine().SetPaused(true);
    // The whole absence is one step of the clock with no frames in it.
    PassTime(seconds);
    GetEngine().SetPaused(false);
    GetEngine().SetFocused(true);
    RunFrames();
}

void Driver::SetCondition(std::string name, std::function<void(App&)> apply) {
    GetEngine().GetMainQueue().WaitForTickets();
    // Applied first: if this throws, the earlier condition of that name stays in the list.
    apply(GetApp());
    std::erase_if(_conditions, [&](const Condition& condition) { return condition.name == name; });
    _conditions.push_back({std::move(name), std::move(apply)});
}

// The embedded server reads this clock too, so it must have answered before the clock moves.
void Driver::PassTime(double seconds) {
    GetEngine().GetMainQueue().WaitForTickets();
    _clock.Advance(seconds);
}

}  // namespace qv::drive
