/*
 * Builds the home screen's nodes and hands them to a HomeScreenComponent through its public
 * pointers. The component and the sounds sit on the root itself, while what is seen goes under one
 * Container child, which carries the fade group and the sorting layer. BuildContent then fills the
 * safe area of that child. The screen uses these pointers untested, so the building must be
 * finished before the first show.
 */
#include "game/home/home_layout.h"

#include "game/effects/particle_vfx_component.h"
#include "game/home/home_screen_component.h"
#include "game/wallpapers/live_vfx_loop_component.h"
#include "ui/anim/anim_component.h"
#include "ui/buttons/button_variants.h"
#include "ui/theme/kit_controls.h"
#include "ui/top_bars/top_bars.h"

namespace qv::game {

namespace {

// The title and the way on each hang from a share of the height, so a tall screen opens up between them.
constexpr Vec2 kTitleAnchor{0.5f, 0.78f};
// The two anchors are 0.62 of the height apart: 1240 units in an area 2000 high, 1488 in one 2400
// high.
constexpr Vec2 kPlayAnchor{0.5f, 0.16f};
constexpr Vec2 kPlaySize{620, 176};
constexpr float kFeatureButtonsTop = 70;

// Glints come in short bursts, so that the screen is at rest for most of the time.
BaseBehaviour& BuildGlints(Node& root) {
    auto& loop = root.Add<LiveVfxLoopComponent>();
    loop.delay = 4;
    // Size over life starts and ends at 0, so a spark swells and shrinks away instead of popping
    // in and out.
    loop.vfxComponents = {
        &BuildParticleVfx(root.AddChild("Sparks"), {
                                                       .sprites = {Sprite::Named("fx/spark")},
                                                       .colors = {kit::kWhite, Color::Hex(0xFFF3B0)},
                                                       .rate = 14,
                                                       .duration = 0.7f,
                                                       .lifetime = {0.6f, 0.9f},
                                                       .shape = EmitterShape::Rect,
                                                       .speed = {15, 45},
                                                       .spread = 60,
                                                       .spin = {-60, 60},
                                                       .size = {36, 72},
                                                       .sizeOverLife = {0, 1, 0.7f, 0},
                                                   })};
    return loop;
}

ButtonComponentUiVFX& BuildPlayButton(Node& root) {
    auto& button = kit::Button<ButtonComponentUiVFX>(root, {.term = "misc/level"});
    // Along the upper edge, clear of the label.
    button.vfxComponent = &BuildGlints(root.AddChild("Glints").DockTop(0, 40, 40));
    return button;
}

void BuildContent(HomeScreenComponent& home, Node& area, const FeatureButtonTemplates& featureButtons) {
    home.topBarComponent = &area.Instantiate("TopBar", BuildTopBarOnHome);

    // The logo starts switched off, and the screen brings it in through logoAnimComponent.
    Node& logo = kit::Child(area, "Logo", {800, 480}, {0, 30}, kTitleAnchor).SetActive(false);
    kit::Picture(logo, "kit/logo");
    home.logoAnimComponent = &logo.Add<AnimComponent>(0.35f);

    // Score shares the logo's anchor, with an offset 310 lower, so the two keep their distance at
    // any height. Progress is tied to the play button in the same way.
    home.scoreComponent = &BuildScore(kit::Child(area, "Score", kScoreSize, {0, -280}, kTitleAnchor));
    home.featureButtons = BuildFeatureButtons(area, featureButtons, kFeatureButtonsTop);
    home.progressComponent =
        &BuildProgress(kit::Child(area, "Progress", kProgressSize, {0, 235}, kPlayAnchor));

    Node& play = kit::Child(area, "Play", kPlaySize, {}, kPlayAnchor);
    home.startLevelBtn = &BuildPlayButton(play);
    // Looked up after BuildPlayButton, because the label is made there. The screen later puts the
    // level number into it.
    home.nextLevelTf = play.GetInChildren<ITextFieldComponent>();
}

}  // namespace

IHomeScreenComponent& BuildHomeScreen(Node& root, const FeatureButtonTemplates& featureButtons) {
    auto& home = root.Add<HomeScreenComponent>();
    home.backgroundSoundComponent = &kit::Music(root, "music_home");
    home.soundComponent = &kit::Sounds(root, {"level_start"});

    home.container = &root.AddChild("Container");
    // Fading and blocking input through this group reach all that is under Container, and leave
    // the sounds on the root alone.
    home.canvasGroup = &home.container->Add<CanvasGroup>();
    home.sortableUiComponent = &kit::Layer(*home.container, SortingLayer::Game);
    BuildContent(home, kit::SafeArea(*home.container), featureButtons);
    return home;
}

}  // namespace qv::game
