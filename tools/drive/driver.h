#pragma once

#include <memory>
#include <vector>

#include "app/app.h"

namespace qv::drive {

// The app without a window, on a clock that moves only with its frames. It outlasts the app, so the
// same device can quit and launch again.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    // Sets the app up but runs none of the game, so that a script can first arrange the world.
    Driver(AppOptions options, std::int64_t unixMillis);

    // Sets the app up again if it has been closed.
    App& GetApp();
    Engine& GetEngine() { return GetApp().GetEngine(); }
    Platform& GetPlatform() { return GetApp().GetPlatform(); }
    ManualClock& GetClock() { return _clock; }

    // For the next launch.
    AppOptions& Options() { return _options; }

    // Loads the first scene and runs one frame, unless that has been done.
    void Start();
    void Quit();

    // Ends the app so that nothing it does on the way out reaches the disk or the network.
    void Kill();

    // The game has asked to quit. It gets no more frames, but can still be looked at.
    bool HasQuit() const { return _app && _app->GetEngine().IsQuitRequested(); }

    void RunFrames(long count = 1);
    void RunSeconds(double seconds);

    // False if the condition has not come true within that time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    // The one pointer, in window pixels. Each takes a frame, and raises if it comes out of turn.
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release();

    // The app goes to the background, that much time passes, and it returns.
    void Away(double seconds);

    // A state of the outside world, such as the network being off. It is applied now and at each later
    // launch, until another of the same name replaces it.
    void SetCondition(std::string name, std::function<void(App&)> apply);

    // The real milliseconds that each frame has taken since the last call.
    std::vector<float> TakeFrameTimes() { return std::exchange(_frameTimes, {}); }

private:
    struct Condition {
        std::string name;
        std::function<void(App&)> apply;
    };

    void PassTime(double seconds);
    void RequireHeld() const;

    AppOptions _options;
    ManualClock _clock;
    std::vector<Condition> _conditions;
    std::vector<float> _frameTimes;
    std::optional<Vec2> _heldAt;
    std::uint64_t _launches = 0;
    std::unique_ptr<App> _app;
};

}  // namespace qv::drive
