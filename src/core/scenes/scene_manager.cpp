/*
 * Switches scenes and announces the steps through the dispatcher. Loading triggers kSceneExit for
 * the current scene, loads the next one at once or in a routine behind the transition view, and
 * then triggers kSceneActivated. In between, the engine's signal reaches OnSceneLoaded, provided
 * that AddListeners has run; it updates the current and previous scene, triggers kSceneLoaded and
 * runs the stored callback.
 */
#include "core/scenes/scene_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/scenes/scene_config.h"
#include "core/scenes/transition_view_component.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_tree.h"

namespace qv {

namespace {

const SceneSettingsModel& Settings() {
    return Config<SceneConfig>().Settings();
}

const std::string& NameOf(SceneType type) {
    const auto scene = std::ranges::find(Settings().sceneMapping, type, &SceneModel::type);
    if (scene != Settings().sceneMapping.end()) return scene->name;
    throw std::runtime_error(fmt::format("no scene of kind {} is mapped", static_cast<int>(type)));
}

SceneType TypeOf(const std::string& name) {
    const auto scene = std::ranges::find(Settings().sceneMapping, name, &SceneModel::name);
    if (scene != Settings().sceneMapping.end()) return scene->type;
    throw std::runtime_error(fmt::format("the scene '{}' is not mapped", name));
}

}  // namespace

void SceneManager::AddListeners() {
    Engine::Current().Scene().OnSceneLoaded.Add(this, &SceneManager::OnSceneLoaded);
}

void SceneManager::RemoveListeners() {
    Engine::Current().Scene().OnSceneLoaded.Remove(this, &SceneManager::OnSceneLoaded);
}

void SceneManager::Load(SceneType scene, Action callback) {
    // Looked up first, so that an unmapped kind throws before the callback is replaced or an event
    // goes out.
    const std::string& name = NameOf(scene);
    _onSceneLoadedCallback = std::move(callback);
    _dispatcher->TriggerEvent(events::kSceneExit, {{this}, _currentScene});
    Engine::Current().Scene().Load(name);
    _dispatcher->TriggerEvent(events::kSceneActivated, {{this}, scene});
}

void SceneManager::LoadAsync(SceneType scene) {
    const std::string& name = NameOf(scene);
    _dispatcher->TriggerEvent(events::kSceneExit, {{this}, _currentScene});
    StartRoutine(LoadBehindTransition(scene, name));
}

void SceneManager::LoadAsync(SceneType scene, Action callback) {
    _onSceneLoadedCallback = std::move(callback);
    LoadAsync(scene);
}

// Takes the name by value because the routine runs on after LoadAsync has returned.
Routine SceneManager::LoadBehindTransition(SceneType scene, std::string name) {
    transitionView->SetValue(0);
    transitionView->UpdateView(true);

    const double start = Time::Real();
    // The bar shows time, not progress: loading starts only once it has filled. With a duration of
    // 2, half a second gives 0.25, and the last step may pass 1. A duration of 0 skips the loop
    // and its division.
    const double duration = Settings().loadSceneTime;
    while (Time::Real() - start < duration) {
        co_await NextFrame();
        transitionView->SetValue(static_cast<float>((Time::Real() - start) / duration));
    }
    co_await Engine::Current().Scene().LoadOverFrames(name);
    co_await WaitRealSeconds(Settings().activateSceneDelay);

    _dispatcher->TriggerEvent(events::kSceneActivated, {{this}, scene});
    transitionView->UpdateView(false);
}

void SceneManager::OnSceneLoaded(const std::string& name) {
    _previousScene = std::exchange(_currentScene, TypeOf(name));
    _dispatcher->TriggerEvent(events::kSceneLoaded, {{this}, _currentScene});
    // Emptied before it runs, so a callback that starts another load can store a new one without
    // losing it.
    Call(std::exchange(_onSceneLoadedCallback, nullptr));
}

SceneManager& BuildSceneManager(Node& node) {
    auto& manager = node.Add<SceneManager>();
    manager.transitionView = &node.Instantiate("TransitionView", BuildTransitionView);
    return manager;
}

}  // namespace qv
