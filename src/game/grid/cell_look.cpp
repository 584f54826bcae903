/*
 * Builds the pieces that a cell is made of. MakeCellView chooses a parent by state, instantiates a
 * layer there and lets BuildView fill it with pictures and with the component that shows them.
 * Pictures and glyph are anchored to a share of their parent and so follow its size by themselves,
 * whereas the font size is worked out from the height and has to be applied again after a resize.
 */
#include "game/grid/cell_look.h"

#include "engine/effects/particle_system.h"
#include "game/effects/accent_tint.h"

namespace qv::game {

namespace {

// The sprites have a margin of their own, part of which the grid's gap already provides.
constexpr float kTileShare = 1.07f;

// A child that takes this share of its parent's size, centred.
Node& AddScaled(Node& parent, std::string name, float share, float raise = 0) {
    // The anchors lie half the share to either side of the middle: 0.62 gives 0.19 to 0.81, and
    // 1.07 gives -0.035 to 1.035, which overhangs the parent. A raise shifts both ends up by that
    // share of the height.
    const Vec2 middle{0.5f, 0.5f + raise};
    return parent.AddChild(std::move(name))
        .SetAnchors(middle - Vec2::All(share / 2), middle + Vec2::All(share / 2));
}

Image& AddTile(Node& parent, std::string_view sprite, Color tint = kit::kWhite) {
    return AddScaled(parent, "Tile", kTileShare).Add<Image>(sprite, tint);
}

void AddFrame(Node& parent) {
    AddScaled(parent, "Frame", 1.02f).Add<Image>("level/cell_highlight", Color::Hex(0xFFBE2E));
}

ParticleSettings HintSparkles() {
    // A particle born at the end of the 0.8 s can live 0.7 s more, until 1.5 s, which is as long
    // as CellGlowVfxComponent::Show waits before it calls back.
    return {
        .sprites = {Sprite::Named("fx/spark"), Sprite::Named("fx/star")},
        .colors = {kit::kGold, Color::Hex(0xFFE673), kit::kWhite},
        .bursts = {{.count = 6}, {.count = 12, .time = 0.75f}},
        .rate = 10,
        .duration = 0.8f,
        .lifetime = {0.45f, 0.7f},
        .shape = EmitterShape::Ring,
        .radius = 42,
        .speed = {90, 260},
        .drag = 3.5f,
        .spin = {-140, 140},
        .size = {22, 46},
        .sizeOverLife = {0.3f, 1, 0.8f, 0},
    };
}

CellViewComponent& BuildBlink(Node& node, Color color, BlendMode blend) {
    auto& view = node.Add<CellBlinkVfxComponent>();
    view.image = &AddTile(node, "level/cell_flat", color).SetBlend(blend);
    return view;
}

CellViewComponent& BuildHint(Node& node, std::string_view icon) {
    auto& view = node.Add<CellHintViewComponent>();
    view.hintImg = &kit::Picture(AddScaled(node, "Icon", 0.9f), icon);
    return view;
}

CellViewComponent& BuildView(Node& node, CellStateType state) {
    using enum CellStateType;
    switch (state) {
        case RndLetterHint:
            return BuildHint(node, "icons/hint_bulb");
        case MagnifierHint:
            return BuildHint(node, "icons/hint_magnifier");
        case FlowerHint:
            return BuildHint(node, "icons/hint_flower");
        case BlinkVfxSuccess:
            // Additive blending brightens the tile beneath, where the alpha blend of the failing
            // flash covers it with gold.
            return BuildBlink(node, Color::Hex(0x787060), BlendMode::Additive);
        case BlinkVfxFail:
            return BuildBlink(node, kit::kGold, BlendMode::Alpha);
        case GlowVfx: {
            auto& view = node.Add<CellGlowVfxComponent>();
            view.effect = &node.Add<ParticleSystem>(HintSparkles());
            return view;
        }
        case CompleteAnimated: {
            auto& view = node.Add<CellCompleteViewComponent>();
            // The group sits on the layer's own node, so fading it takes the tile along and leaves
            // the letter alone.
            view.canvasGroup = &node.Add<CanvasGroup>();
            AddFilledTile(node);
            return view;
        }
        case Complete:
            AddFilledTile(node);
            break;
        case CompleteHighlighted:
            AddFilledTile(node);
            AddFrame(node);
            break;
        case Highlighted:
        case CommonHighlighted:
            AddTile(node, "level/cell_flat", state == Highlighted ? Color::Hex(0xFFF3C9) : kit::kWhite);
            AddFrame(node);
            break;
        case Rewarded:
            kit::Picture(AddScaled(node, "Coin", 0.62f), "icons/coin");
            break;
        case Common:
        case None:
            AddTile(node, "level/cell_empty");
            break;
    }
    return node.Add<CellViewComponent>();
}

}  // namespace

float CellFontSize(Vec2 cellSize) {
    // A cell 100 high gets size 62. The lower limit of 1 covers a cell that has no height yet.
    return std::max(1.0f, std::round(cellSize.y * 0.62f));
}

void AddFilledTile(Node& parent) {
    AccentSurface(AddScaled(parent, "Tile", kTileShare), "level/cell_filled");
}

LocalizedTextFieldComponent& AddCellGlyph(Node& parent) {
    // Centred on the tile's face, which lies above its lip.
    return kit::ValueLabel(AddScaled(parent, "Glyph", 1, 0.025f),
                           {.weight = FontWeight::ExtraBold, .isUpperCase = true});
}

CellViewComponent* MakeCellView(CellStateType state, Node& stack, Node& top) {
    using enum CellStateType;
    if (state == None) return nullptr;
    // The glyph lies between the two parents, so these states cover the letter and the others stay
    // behind it.
    const bool isOnTop =
        state == GlowVfx || state == RndLetterHint || state == MagnifierHint || state == FlowerHint;
    auto& view = (isOnTop ? top : stack).Instantiate("Layer", [state](Node& node) -> auto& {
        return BuildView(node, state);
    });
    // The cell finds its views by this value; without it, the same layer would be built anew each
    // time.
    view.stateType = state;
    return &view;
}

}  // namespace qv::game
