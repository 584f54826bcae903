#pragma once

#include "core/config/base_config.h"
#include "core/scenes/i_scene_manager.h"

namespace qv {

struct SceneModel {
    SceneType type = SceneType::LOADER;
    std::string name;

    QV_FIELDS(type, name)
};

struct SceneSettingsModel {
    std::vector<SceneModel> sceneMapping;  // must name every scene of the app
    float loadSceneTime = 0;               // seconds that the transition's bar takes to fill
    float activateSceneDelay = 0;          // seconds that the transition stays up over the new scene

    QV_FIELDS(sceneMapping, loadSceneTime, activateSceneDelay)
};

struct SceneConfig : SetupConfig<SceneSettingsModel> {
    SceneConfig() : SetupConfig("scenes") {}
};

}  // namespace qv
