#include "app/scenes.h"

#include "app/main_scene.h"
#include "app/start_up_items.h"
#include "core/bootstrap/bootstrap.h"
#include "core/debug/fps_count_component.h"
#include "engine/scene/scene_tree.h"
#include "ui/sound/sound_component.h"
#include "ui/splash/splash_screen_component.h"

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
    bootstrap.splashScreen = &root.Instantiate("Splash", BuildSplashScreen);
    bootstrap.soundComponent = &root.Add<SoundComponent>(std::vector<Sound>{{.audioClip = "launch"}});
    root.Instantiate("FrameRate", BuildFpsCounter);
}

}  // namespace

void RegisterScenes(SceneTree& tree) {
    tree.Register(kBootstrapScene, BuildBootstrapScene);
    tree.Register(kMainScene, BuildMainScene);
}

}  // namespace qv
