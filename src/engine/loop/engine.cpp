/*
 * Builds the parts of one run, steps them in a fixed order each frame and takes them down again.
 * AdvanceTime reads the clock once a frame and stores the result, and the Time functions only
 * return stored values, so the steps of a frame agree on the time. `current` is set before the
 * parts are built and cleared after they are gone, so Engine::Current works during both.
 */
#include "engine/loop/engine.h"

#include "engine/audio/audio_mixer.h"
#include "engine/base/log.h"
#include "engine/canvas/stage.h"
#include "engine/loop/app_local.h"
#include "engine/loop/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_tree.h"
#include "engine/tween/tween_runner.h"

namespace qv {

namespace {

constexpr int kWorkerThreads = 2;

Engine* current = nullptr;
std::vector<Action> exitCleanUps;

}  // namespace

std::filesystem::path DefaultAssetFolder() {
    std::error_code ignored;
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const auto installed = programFolder.parent_path() / "share" / "quillvane" / "assets";
    const auto beside = programFolder / "assets";
    // The installed folder is taken only if it exists and there is none beside the program. With
    // neither, the result is a path that does not exist.
    return !exists(beside, ignored) && exists(installed, ignored) ? installed : beside;
}

void detail::AtEngineExit(Action cleanUp) {
    exitCleanUps.push_back(std::move(cleanUp));
}

Engine::Engine(EngineOptions options) : _options(std::move(options)), _random(_options.seed) {
    // Thrown before `current` changes, so the engine already running stays the current one.
    if (current) throw std::logic_error("an engine is already running");
    current = this;
    _startedAt = GetClock().Monotonic();
    _workers = std::make_unique<Workers>(_mainQueue, kWorkerThreads);
    _audio = std::make_unique<AudioMixer>(
        AssetFolder() / "sounds", _options.hasAudioDevice ? AudioOutput::Device : AudioOutput::Silent);
    _tweens = std::make_unique<TweenRunner>();
    _routines = std::make_unique<RoutineScheduler>();
    _scene = std::make_unique<SceneTree>();
    _stage = std::make_unique<Stage>(*_scene, _options.windowSize);
}

Engine::~Engine() {
    log::Catching("OnQuit", [this] { OnQuit.Invoke(); });
    Checkpoint();
    // The nodes go while routines, tweens and stage still exist, and the second checkpoint covers
    // what was written on their way out.
    _scene->Root().Destroy();
    _routines.reset();
    Checkpoint();

    // Actions still waiting for a next frame are dropped without being run.
    _posted.clear();
    _tweens.reset();
    _stage.reset();
    _scene.reset();
    _workers.reset();
    // The last registered goes first. Each action leaves the list before it runs, so one
    // registered during a clean-up is run too. By now the scene, stage, tweens, routines and
    // workers are gone.
    while (!exitCleanUps.empty()) {
        const Action cleanUp = std::move(exitCleanUps.back());
        exitCleanUps.pop_back();
        cleanUp();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::RunFrame() {
    if (IsRepeatable()) _mainQueue.WaitForTickets();
    // Comes before the queue and the posted actions, so that they already see the new frame's
    // time.
    AdvanceTime();
    _mainQueue.Drain();
    RunPosted();
    log::Catching("Input", [this] { _stage->DispatchInput(); });
    RunFixedSteps();
    _scene->RunFirstFrames();
    _scene->RunUpdate();
    _tweens->Step();
    _routines->Step();
    _scene->RunLateUpdate();
    log::Catching("Stage", [this] { _stage->Refresh(); });
    _routines->Sweep();
    _scene->EndFrame();
    Checkpoint();
}

void Engine::AdvanceTime() {
    const double realTime = GetClock().Monotonic() - _startedAt;
    _realDelta = realTime - std::exchange(_realTime, realTime);
    // After a gap of half a second the real delta is 0.5 but the game moves on by 0.1, and a clock
    // that steps back gives 0.
    _gameDelta = std::clamp(_realDelta, 0.0, kLongestFrame);
    _gameTime += _gameDelta;
    _audio->Advance(_gameDelta);
    ++_frame;
}

void Engine::PostToNextUpdate(Action action) {
    _posted.push_back(std::move(action));
}

void Engine::RunPosted() {
    // The list is swapped out first, so an action posted by one of these waits for the next frame
    // instead of extending the loop.
    for (const Action& action : std::exchange(_posted, {})) log::Catching("Posted action", action);
}

void Engine::RunFixedSteps() {
    // What is left of a step carries over: from 0 to a game time of 0.05, two steps run and 0.01
    // remains. The tolerance lets a step run that falls short only by rounding.
    for (; _fixedTime + kFixedStep <= _gameTime + Time::kTolerance; _fixedTime += kFixedStep) {
        _scene->RunFixedUpdate();
    }
}

// Setting _realTime on the return makes the next delta start there: ten seconds away show in
// Time::Real, but not in RealDelta or the game time.
void Engine::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    // Those who hear of the return must already see the time that has passed.
    if (!isPaused) _realTime = GetClock().Monotonic() - _startedAt;
    // Audio plays only when neither pause holds, so a return to the app does not start what the
    // game itself has paused.
    _audio->SetPaused(isPaused || _isAudioPaused);
    if (isPaused) _stage->GetInput().CancelPointers();
    log::Catching("OnPause", [&] { OnPause.Invoke(isPaused); });
    Checkpoint();
}

void Engine::SetAudioPaused(bool isPaused) {
    _isAudioPaused = isPaused;
    _audio->SetPaused(_isPaused || isPaused);
}

void Engine::SetFocused(bool isFocused) {
    if (std::exchange(_isFocused, isFocused) == isFocused) return;
    if (isFocused) _realTime = GetClock().Monotonic() - _startedAt;
    if (!isFocused) _stage->GetInput().CancelPointers();
    log::Catching("OnFocus", [&] { OnFocus.Invoke(isFocused); });
    Checkpoint();
}

void Engine::Checkpoint() {
    log::Catching("OnCheckpoint", [this] { OnCheckpoint.Invoke(); });
}

double Time::Now() {
    return Engine::Current()._gameTime;
}

float Time::Delta() {
    return static_cast<float>(Engine::Current()._gameDelta);
}

double Time::Real() {
    return Engine::Current()._realTime;
}

double Time::RealDelta() {
    return Engine::Current()._realDelta;
}

long Time::Frame() {
    return Engine::Current()._frame;
}

}  // namespace qv
