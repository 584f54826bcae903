#include "app/scenes.h"

#include "app/start_up_items.h"
#include "core/bootstrap/bootstrap.h"
#include "core/debug/fps_count_component.h"
#include "core/registry/main_scene_context.h"
#include "engine/scene/scene_tree.h"
#include "ui/sound/sound_component.h"

namespace qv {

namespace {

// config/scenes.json lists the scenes by these names.
constexpr const char* kBootstrapScene = "Bootstrap";
constexpr const char* kMainScene = "Main";

// All of it hangs below the start-up object, and so stays when the main scene loads.
void BuildBootstrapScene(Node& scene) {
    Node& root = scene.AddChild("Bootstrap");
    Bootstrap& bootstrap =
        BuildBootstrap(root, {.nextScene = kMainScene, .majorItems = MajorItems(), .initItems = InitItems()});
    bootstrap.soundComponent = &root.Add<SoundComponent>(std::vector<Sound>{{.audioClip = "launch"}});
    root.Instantiate("FrameRate", BuildFpsCounter);
}

// The context comes first, because the scene's parts register in it as they are enabled.
void BuildMainScene(Node& scene) {
    scene.AddChild("Context").Add<MainSceneContext>();
}

}  // namespace

void RegisterScenes(SceneTree& tree) {
    tree.Register(kBootstrapScene, BuildBootstrapScene);
    tree.Register(kMainScene, BuildMainScene);
}

}  // namespace qv
