#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"
#include "engine/loop/clock.h"
#include "engine/loop/main_queue.h"
#include "engine/loop/workers.h"

namespace qv {

class AudioMixer;
class RoutineScheduler;
class SceneTree;
class Stage;
class TweenRunner;

// The `assets` folder beside the running program, or the installed one.
std::filesystem::path DefaultAssetFolder();

struct EngineOptions {
    const Clock* clock = nullptr;  // must outlive the engine
    std::uint64_t seed = 1;
    bool isRepeatable = true;  // each frame first waits for workers and other open tickets
    bool hasAudioDevice = false;
    Vec2 windowSize{540, 960};
    std::filesystem::path assetFolder = DefaultAssetFolder();
};

// One run of the app: the scene tree and everything that moves it. There is one at a time.
// Whoever hosts it (a window, the driver, a test) feeds it input and calls RunFrame.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    // In order: results from other threads, posted actions, input, fixed steps, first-frame hooks,
    // updates, tweens, routines, late updates, layout and the draw list; then destroyed nodes are freed.
    void RunFrame();

    SceneTree& Scene() { return *_scene; }
    Stage& GetStage() { return *_stage; }
    RoutineScheduler& Routines() { return *_routines; }
    TweenRunner& Tweens() { return *_tweens; }
    AudioMixer& Audio() { return *_audio; }
    MainQueue& GetMainQueue() { return _mainQueue; }
    Workers& GetWorkers() { return *_workers; }
    Random& GetRandom() { return _random; }
    const Clock& GetClock() const { return *_options.clock; }
    const std::filesystem::path& AssetFolder() const { return _options.assetFolder; }
    bool IsRepeatable() const { return _options.isRepeatable; }

    // Main thread only; other threads use the main queue.
    void PostToNextUpdate(Action action);

    // A wish: the host never runs faster than the display.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }

    // Told by the host, which runs no frames while the app is paused.
    void SetPaused(bool isPaused);
    void SetFocused(bool isFocused);
    bool IsPaused() const { return _isPaused; }

    // The game's own pause of all audio, which outlasts a trip to the background.
    void SetAudioPaused(bool isPaused);

    // Asks the host to end the run after this frame.
    void Quit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

    Signal<bool> OnPause;
    Signal<bool> OnFocus;
    Signal<> OnQuit;  // raised by the destructor, while the scene still stands

    // Raised after each frame and after each of the three above: the moment to commit what was written.
    Signal<> OnCheckpoint;

    static constexpr double kFixedStep = 0.02;
    static constexpr double kLongestFrame = 0.1;

private:
    friend struct Time;

    void AdvanceTime();
    void RunPosted();
    void RunFixedSteps();
    void Checkpoint();

    EngineOptions _options;
    Random _random;
    MainQueue _mainQueue;
    std::unique_ptr<Workers> _workers;
    std::unique_ptr<AudioMixer> _audio;
    std::unique_ptr<TweenRunner> _tweens;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneTree> _scene;
    std::unique_ptr<Stage> _stage;
    std::vector<Action> _posted;

    double _startedAt = 0;
    double _realTime = 0;
    double _realDelta = 0;
    double _gameTime = 0;
    double _gameDelta = 0;
    double _fixedTime = 0;
    long _frame = 0;
    int _targetFrameRate = 60;
    bool _isPaused = false;
    bool _isAudioPaused = false;
    bool _isFocused = true;
    bool _isQuitRequested = false;
};

}  // namespace qv
