/*
 * Builds decorations by hanging child pictures, loop components or particle systems on a node that
 * the caller owns, and returns the part that a caller may want to tune or play. No state is kept
 * here: what an effect needs later lives in the nodes and components that it added. Two functions
 * build on others, ShiningButton on Shine and FloatingIllustration on Float, so new tuning there
 * reaches both.
 */
#include "ui/theme/kit_effects.h"

#include "ui/buttons/button_variants.h"

namespace qv::kit {

ShineRadialComponent& Rays(Node& node, Color tint) {
    // The glow is added first, so it lies under the rays. The component is given the rays' image
    // and not the glow's, which stays still.
    Picture(node.AddChild("Glow"), "kit/glow", tint);
    auto& rays = node.Add<ShineRadialComponent>(Picture(node.AddChild("Rays"), "kit/rays", tint));
    rays.isClockwise = true;
    rays.animSpeed = 20;
    return rays;
}

HorizontalGlowComponent& Shine(Node& surface) {
    // The 14 is the sum of the insets 2 and 12 below, and the clamp keeps a very low surface from
    // giving a negative height. A surface 114 tall leaves 100: side insets of 10, a gleam of 70 by
    // 100 and a fade of 50. The size is read once, so the surface must have its final height
    // before this call.
    const float height = std::max(surface.Size().y - 14, 0.0f);
    Node& node = surface.AddChild("Shine").Fill({height * 0.1f, 2, height * 0.1f, 12});
    // Children draw in order, so the first place puts the gleam beneath content that was added
    // earlier.
    node.SetSiblingIndex(0);
    node.Add<CanvasGroup>().SetAlpha(0.6f);
    Image& gleam = Child(node, "Gleam", {height * 0.7f, height}).Add<Image>("fx/shine", kWhite.WithAlpha(0));
    auto& glow = node.Add<HorizontalGlowComponent>(gleam);
    glow.animTime = 1.1f;
    glow.edgeFade = height * 0.5f;
    return glow;
}

ButtonComponentUi& ShiningButton(Node& node, const ButtonStyle& style) {
    auto& button = Button<ButtonComponentUiVFX>(node, style);
    // Shine comes after Button, so that the gleam slips under what the button has already put on
    // the node.
    button.vfxComponent = &Shine(node);
    return button;
}

ShakeRotationLoopComponent& Wobble(Node& node) {
    auto& wobble = node.Add<ShakeRotationLoopComponent>(node);
    wobble.duration = 1;
    wobble.angleZ = 12;
    wobble.vibrato = 7;
    return wobble;
}

BounceComponent& Pulse(Node& node, float strength) {
    auto& pulse = node.Add<BounceComponent>(node);
    pulse.ease = Ease::InOutSine;
    pulse.animTime = 1.2f;
    pulse.scale = strength;
    return pulse;
}

FlyComponent& Float(Node& node, int height) {
    auto& fly = node.Add<FlyComponent>(node);
    fly.ease = Ease::InOutSine;
    fly.animTime = 2.6f;
    fly.magnitude = height;
    return fly;
}

Image& FloatingIllustration(Node& column, std::string_view sprite, float size) {
    // The stage holds the place in the column, and the picture hovers inside it, so the column's
    // layout does not move along. The glow may spill over: at size 300 it is 450 wide, 75 past the
    // stage on either side.
    Node& stage = Child(column, "Illustration", Vec2::All(size));
    Picture(Child(stage, "Glow", Vec2::All(size * 1.5f)), "kit/glow", kViolet.WithAlpha(0.22f));
    Node& picture = Child(stage, "Picture", Vec2::All(size));
    Float(picture, 10);
    return Picture(picture, sprite);
}

// At 4 stars a second, living 1.2 seconds on average, about five are seen at once. Each grows from
// nothing and shrinks back, so none pops in or out.
ParticleSystem& Twinkles(Node& node, Color tint) {
    return node.Add<ParticleSystem>(ParticleSettings{
        .sprites = {Sprite::Named("fx/spark")},
        .colors = {tint},
        .rate = 4,
        .loops = true,
        .prewarms = true,
        .playsOnEnable = true,
        .lifetime = {0.9f, 1.5f},
        .shape = EmitterShape::Rect,
        .spin = {-40, 40},
        .size = {28, 60},
        .sizeOverLife = {0, 1, 0},
    });
}

Image& Spinner(Node& node, Color tint) {
    Image& image = Picture(node, "kit/spinner", tint);
    auto& spin = node.Add<ShineRadialComponent>(image);
    spin.isClockwise = true;
    spin.animSpeed = 1;
    return image;
}

DotViewComponent& Dot(Node& node, Color on, Color off) {
    Picture(node, "kit/circle", off);
    auto& dot = node.Add<DotViewComponent>();
    // The lit circle is a child over the unlit one and starts inactive, so a new dot reads as off
    // until its component switches this view.
    dot.highlightedView = &Picture(node.AddChild("On"), "kit/circle", on).GetNode().SetActive(false);
    return dot;
}

// Drag that grows with speed stops a star after about speed / drag, so the factor kDrag in the
// speed cancels out and the reach follows the radius. At radius 260 the speeds are 416 to 1040,
// for a reach of 104 to 260. Change the drag through the constant, or the reach changes too.
ParticleSystem& Sparkles(Node& node, float radius) {
    constexpr float kDrag = 4;
    return node.Add<ParticleSystem>(ParticleSettings{
        .sprites = {Sprite::Named("fx/spark"), Sprite::Named("fx/star")},
        .colors = {kGold, Color::Hex(0xFFE673), kWhite},
        .bursts = {{.count = 24}},
        .duration = 0.1f,
        .lifetime = {0.5f, 0.9f},
        .shape = EmitterShape::Disc,
        .radius = radius * 0.15f,
        .speed = {radius * kDrag * 0.4f, radius * kDrag},
        .drag = kDrag,
        .rotation = {0, 360},
        .spin = {-200, 200},
        .size = {14 + radius * 0.05f, 28 + radius * 0.14f},
        .sizeOverLife = {0.4f, 1, 0.8f, 0},
    });
}

// The second burst comes at 0.18 seconds, inside the duration of 0.3; keep it there when
// shortening the effect. The confetti sprite is listed twice to outnumber the stars.
ParticleSystem& Confetti(Node& node) {
    return node.Add<ParticleSystem>(ParticleSettings{
        .sprites = {Sprite::Named("fx/confetti"), Sprite::Named("fx/confetti"), Sprite::Named("fx/star")},
        .colors = {kGold, kRose, kBlue, kGreen, kViolet, kWhite},
        .bursts = {{.count = 70}, {.count = 50, .time = 0.18f}},
        .duration = 0.3f,
        .lifetime = {2, 3},
        .speed = {900, 2800},
        .spread = 110,
        .gravity = {0, -1300},
        .drag = 2.4f,
        .rotation = {0, 360},
        .spin = {-420, 420},
        .size = {22, 40},
        .alphaOverLife = {1, 1, 1, 1, 0},
    });
}

}  // namespace qv::kit
