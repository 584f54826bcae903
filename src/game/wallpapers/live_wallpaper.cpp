/*
 * Turns the description of a live wallpaper into nodes and effect components. Everything hangs
 * under one picture node of fixed size, so positions can stay in picture pixels while a fitter
 * scales the whole to the screen. Each element gets a node for its place, route, fade and pulse,
 * and an inner image node for its tint and sway. After the build the components run by themselves.
 */
#include "game/wallpapers/live_wallpaper.h"

#include "core/records/record_codec.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/stage.h"
#include "engine/loop/engine.h"
#include "game/effects/particle_vfx_component.h"
#include "game/wallpapers/live_vfx_loop_component.h"
#include "game/wallpapers/swing_effects.h"

namespace qv {

game::LiveWallpaper AssetFormat<game::LiveWallpaper>::Read(const AssetBytes& bytes) {
    return codec::Decode<game::LiveWallpaper>(codec::Format::Json, bytes.view);
}

}  // namespace qv

namespace qv::game {

namespace {

// Scales its node until it covers the parent, as ImageFit::Cover does with a sprite.
class CoverFitter final : public Component {
    void OnCreate() override {
        Engine::Current().GetStage().OnResized.Add(this, &CoverFitter::Fit);
        // The signal reports later changes, so the first fit is made here.
        Fit();
    }
    void Fit() {
        const Vec2 room = GetNode().Parent()->Size();
        const Vec2 size = GetNode().Size();
        // The larger ratio wins, so no gap is left. A room of 720 x 1280 gives 0.5 and 0.667; at
        // 0.667 the picture is 960 x 1280, and 120 on either side is cropped.
        GetNode().SetScale(std::max(room.x / size.x, room.y / size.y));
    }
};

// Moves the origin from the top left corner to the centre and turns the y axis upwards: (0, 0)
// becomes (-720, 960), and (1440, 1920) becomes (720, -960).
Vec2 ToLocal(wallpaper::Place place) {
    return {place.x - LiveWallpaper::kPictureSize.x / 2, LiveWallpaper::kPictureSize.y / 2 - place.y};
}

// Serves any description with a `time` and a `delay`. A pulse has no delay and is set up by hand
// below.
template <class Effect>
Effect& AddSwing(Node& node, const auto& timing) {
    auto& effect = node.Add<Effect>();
    effect.animTime = timing.time;
    effect.startDelay = timing.delay;
    return effect;
}

// The effects can be mixed because they change different things: the fade a group's alpha, the
// tint the image's colour, the sway the image's position and the pulse the node's scale.
void AddSwings(Node& node, Image& image, const wallpaper::Element& element) {
    if (element.fade) {
        auto& fade = AddSwing<CanvasFadeVfxComponent>(node, *element.fade);
        fade.canvasGroup = &node.Add<CanvasGroup>();
        fade.fromAlpha = element.fade->from;
        fade.toAlpha = element.fade->to;
    }
    if (element.tint) {
        auto& tint = AddSwing<ColorLoopVfxComponent>(node, *element.tint);
        tint.image = &image;
        // The swing starts from the element's own colour, so the tint describes just the other
        // end.
        tint.fromColor = element.color;
        tint.toColor = element.tint->to;
    }
    if (element.sway) {
        auto& sway = AddSwing<WatterMoveVfxComponent>(node, *element.sway);
        sway.image = &image;
        sway.horizontal = element.sway->horizontal;
        sway.magnitude = element.sway->magnitude;
    }
    if (element.pulse) {
        auto& pulse = node.Add<ScaleVfxComponent>();
        pulse.rectTransform = &node;
        pulse.toScale = element.pulse->to;
        pulse.speed = element.pulse->time;
    }
}

// The points are converted as `at` is, since the node is placed from the picture's centre too. A
// start outside the list falls back to the first point when the movement is enabled.
void AddRoute(Node& node, const wallpaper::Route& route) {
    auto& movement = node.Add<RouteMovementComponent>();
    movement.rectTransform = &node;
    movement.movementType = route.reverses ? MovementType::Reverse : MovementType::Looped;
    movement.speed = route.speed;
    movement.fromRouteIndex = route.start;
    for (const wallpaper::Place point : route.points) movement.route.push_back(ToLocal(point));
}

void AddElement(Node& picture, const wallpaper::Element& element) {
    const Sprite sprite = Sprite::Named("wallpaper/" + element.sprite);
    // An element without its sprite is left out, since its size could not be worked out below.
    if (!sprite) return;
    // Keeps the sprite's proportions: one of 200 x 100 with a width of 300 becomes 300 x 150.
    const Vec2 size = sprite.Size() * (element.width / sprite.Size().x);
    Node& node = picture.AddChild(element.sprite).Place(anchor::kCenter, ToLocal(element.at), size);

    // The image has a node of its own, so that it can sway while the element follows a route.
    auto& image = node.AddChild("Image").SetRotation(element.rotation).Add<Image>(sprite, element.color);
    if (element.glows) image.SetBlend(BlendMode::Additive);
    AddSwings(node, image, element);
    if (element.route) AddRoute(node, *element.route);
}

void AddShootingStars(Node& sky, const LiveWallpaper& wallpaper) {
    auto& loop = sky.Add<LiveVfxLoopComponent>();
    loop.delay = wallpaper.shootingStarInterval;
    for (const wallpaper::ShootingStar& star : wallpaper.shootingStars) {
        Node& node = sky.AddChild("Star").Place(anchor::kCenter, ToLocal(star.at), {});
        // A burst is a single particle. At 620 a second for 0.9 s it flies about 558 picture
        // pixels.
        loop.vfxComponents.push_back(
            &BuildParticleVfx(node, {
                                        .sprites = {Sprite::Named("wallpaper/shooting_star")},
                                        .bursts = {{.count = 1}},
                                        .lifetime = 0.9f,
                                        .speed = 620,
                                        .direction = star.direction,
                                        .spread = 8,
                                        .facesMotion = true,
                                        .size = 240,
                                        .sizeOverLife = {0.3f, 1, 0.8f},
                                        .alphaOverLife = {0, 0.9f, 0.7f, 0},
                                    }));
    }
}

}  // namespace

void BuildLiveWallpaper(Node& root, const LiveWallpaper& wallpaper) {
    // Cropped like the picture, or its edges would show while the layer is small.
    root.Add<ClipRect>();
    Node& picture = root.AddChild("Picture").Place(anchor::kCenter, {}, LiveWallpaper::kPictureSize);
    picture.Add<CoverFitter>();
    // Added before the elements, which are listed back to front, so the stars pass behind them.
    if (!wallpaper.shootingStars.empty()) AddShootingStars(picture.AddChild("ShootingStars"), wallpaper);
    for (const wallpaper::Element& element : wallpaper.elements) AddElement(picture, element);
}

}  // namespace qv::game
