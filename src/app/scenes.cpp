#include "app/scenes.h"

#include "engine/canvas/image.h"
#include "engine/scene/scene_tree.h"

namespace qv {

namespace {

void BuildBootstrap(Node& scene) {
    Node& splash = scene.AddChild("Splash");
    splash.Add<Image>(Sprite::FromFile("pictures/chapter_01.jpg")).SetFit(ImageFit::Cover);
    Node& logo = splash.AddChild("Logo").Place(anchor::kCenter, {0, 380}, {900, 520});
    logo.Add<Image>("kit/logo").SetFit(ImageFit::Contain);
}

}  // namespace

void RegisterScenes(SceneTree& tree) {
    tree.Register("Bootstrap", BuildBootstrap);
}

}  // namespace qv
