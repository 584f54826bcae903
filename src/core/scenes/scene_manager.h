/*
 * Declares a scene-loading service that remembers a previous and a current scene, so that going
 * back is an ordinary asynchronous load of the remembered one.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/events/i_event_dispatcher.h"
#include "core/scenes/i_scene_manager.h"

namespace qv {

class ITransitionView;

class SceneManager final : public BootstrapItem<SceneManager, ISceneManager> {
public:
    void Load(SceneType scene, Action callback) override;
    void LoadAsync(SceneType scene) override;
    void LoadAsync(SceneType scene, Action callback) override;
    // Before _previousScene is first assigned, this asks for SceneType::LOADER, its initial value.
    void LoadPreviousAsync() override { LoadAsync(_previousScene); }

    // Null until it is set from outside, and held as a raw pointer.
    ITransitionView* transitionView = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;

    Routine LoadBehindTransition(SceneType scene, std::string name);
    void OnSceneLoaded(const std::string& name);

    Service<IEventDispatcher> _dispatcher;
    Action _onSceneLoadedCallback;
    SceneType _previousScene = SceneType::LOADER;
    SceneType _currentScene = SceneType::LOADER;
};

SceneManager& BuildSceneManager(Node& node);

}  // namespace qv
