/*
 * Supplies the settings and ornaments for celebrations. The particle functions only return
 * settings, so the caller creates and plays the systems, while the two builders add their parts
 * directly to the node they are given.
 */
#include "game/effects/celebration.h"

#include "ui/theme/kit_effects.h"

namespace qv::game {

namespace {

constexpr Color kPaleGold = Color::Hex(0xFFE673);
constexpr Color kPink = Color::Hex(0xFF8FA3);

}  // namespace

// The second ring starts at 0.4 s, inside the 0.5 s duration, and with a lifetime of 1.3 s is gone
// by 1.7 s.
ParticleSettings HeartWaves() {
    return {
        .sprites = {Sprite::Named("fx/ring")},
        .colors = {kPink},
        .bursts = {{1, 0}, {1, 0.4f}},
        .duration = 0.5f,
        .lifetime = 1.3f,
        .size = 250,
        .sizeOverLife = {0.35f, 0.75f, 1},
        .alphaOverLife = {1, 0.6f, 0},
    };
}

// A rate of 32 over half a second makes about 16 hearts. Gravity points upwards here, so they keep
// rising against the drag.
ParticleSettings RisingHearts() {
    return {
        .sprites = {Sprite::Named("fx/heart")},
        .colors = {kPink, kit::kRose, kit::kWhite},
        .rate = 32,
        .duration = 0.5f,
        .lifetime = {0.7f, 1.1f},
        .speed = {260, 520},
        .spread = 220,
        .gravity = {0, 160},
        .drag = 2.2f,
        .rotation = {-25, 25},
        .size = {30, 58},
        .sizeOverLife = {0.5f, 1, 1, 0},
    };
}

ParticleSettings BarSparks() {
    return {
        .sprites = {Sprite::Named("fx/spark")},
        .colors = {kit::kWhite, kPaleGold},
        .rate = 30,
        .duration = 0.8f,
        .lifetime = {0.4f, 0.7f},
        .speed = {80, 240},
        .drag = 2,
        .size = {22, 48},
        .sizeOverLife = {0.5f, 1, 0},
        .isInCanvasSpace = true,
    };
}

// About 47 stars in all: 16 in the burst and some 31 from the rate. Even at 1350 a star stops
// rising within 0.8 s (1350 / 1700), before the shortest lifetime of 0.9 s, so it is seen to fall.
ParticleSettings StarFountain() {
    return {
        .sprites = {Sprite::Named("fx/star")},
        .colors = {kPaleGold, kit::kGold, kit::kWhite},
        .bursts = {{16, 0.1f}},
        .rate = 45,
        .duration = 0.7f,
        .lifetime = {0.9f, 1.4f},
        .speed = {700, 1350},
        .spread = 75,
        .gravity = {0, -1700},
        .spin = {-300, 300},
        .size = {30, 68},
        .sizeOverLife = {0.3f, 1, 1, 1, 0},
    };
}

void BuildHalo(Node& node) {
    kit::Rays(node, kPaleGold.WithAlpha(0.6f));
    kit::Twinkles(kit::Child(node, "Twinkles", node.Size() * 0.7f));
}

Node& BuildBanner(Node& node, std::string_view sprite) {
    const float height = node.Size().y;
    kit::Surface(node, sprite);
    // The insets follow the height alone, so widening the banner widens only the text area. At a
    // height of 100 they are 62, 10, 62 and 32.
    return node.AddChild("Text").Fill({height * 0.62f, height * 0.1f, height * 0.62f, height * 0.32f});
}

}  // namespace qv::game
