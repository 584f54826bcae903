/*
 * Assembles the launcher's node tree under one canvas and returns the component that runs it.
 * BuildLauncher adds LauncherComponent first and sets its pointers as each part is built, so the
 * caller gets it with its parts already linked. The backdrop and both backgrounds start inactive
 * and are added before the screens that lie above them.
 */
#include "game/launcher/launcher_layout.h"

#include "game/background/skin_components.h"
#include "ui/theme/kit.h"

namespace qv::game {

namespace {

// The coming chapter's picture, deep in shade, with a glow of its accent colour in the middle.
void BuildBackdrop(Node& root) {
    Node& picture = root.AddChild("Picture");
    picture.Add<SkinBgComponent>(picture.Add<Image>().SetFit(ImageFit::Cover));
    // At 0.86 opacity, 14% of the picture shows through.
    root.AddChild("Shade").Add<Image>(kit::kNight.WithAlpha(0.86f));

    Node& glow = root.AddChild("Glow").SetScale(1.5f);
    glow.Add<CanvasGroup>().SetAlpha(0.35f);
    glow.Add<SkinColorComponent>(glow.Add<Image>("kit/glow"));
}

}  // namespace

LauncherComponent& BuildLauncher(Node& root, const Screens& screens) {
    auto& launcher = root.Add<LauncherComponent>();
    launcher.canvas = &root;
    launcher.soundComponent = &kit::Sounds(root, {"slide"});

    launcher.backdrop = &root.Instantiate("Backdrop", BuildBackdrop).SetActive(false);
    launcher.mainBgLayout = &BuildBackgroundLayout(root.AddChild("Background1").SetActive(false));
    launcher.secondaryBgLayout = &BuildBackgroundLayout(root.AddChild("Background2").SetActive(false));

    launcher.homeScreenComponent = &root.Instantiate("Home", screens.home);
    launcher.levelComponent = &root.Instantiate("Level", screens.level);
    // Without a template no node is made and the pointer is left as it was.
    if (screens.minigames)
        launcher.minigamesScreenComponent = &root.Instantiate("Minigames", screens.minigames);
    launcher.tutorials = screens.tutorials;
    return launcher;
}

}  // namespace qv::game
