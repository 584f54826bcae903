#pragma once

#include "core/events/base_event.h"

namespace qv {

enum class SceneType { LOADER = 0, MAIN_MENU = 1, GAMEPLAY = 2 };

struct SceneEvent : BaseEvent {
    SceneType scene = SceneType::LOADER;
};

// A kind that config/scenes.json does not list raises an error. A callback runs once, when the next
// scene has loaded.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;

    virtual void Load(SceneType scene, Action callback) = 0;

    // Behind the transition view.
    virtual void LoadAsync(SceneType scene) = 0;
    virtual void LoadAsync(SceneType scene, Action callback) = 0;
    virtual void LoadPreviousAsync() = 0;
};

}  // namespace qv
