#include "game/effects/celebration.h"

#include "ui/theme/kit.h"

namespace qv::game {

namespace {

constexpr Color kPaleGold = Color::Hex(0xFFE673);
constexpr Color kPink = Color::Hex(0xFF8FA3);

ParticleSettings Confetti() {
    return {
        .sprites = {Sprite::Named("fx/confetti"), Sprite::Named("fx/confetti"), Sprite::Named("fx/star")},
        .colors = {kPaleGold, kit::kGold, kPink, kit::kRose, Color::Hex(0x5FD0FF), Color::Hex(0x6BE37B), kit::kWhite},
        .rotation = {0, 360},
        .spin = {-420, 420},
        .size = {26, 46},
        .alphaOverLife = {1, 1, 1, 1, 0},
    };
}

ParticleSettings Twinkles(float radius) {
    return {
        .sprites = {Sprite::Named("fx/spark")},
        .colors = {kit::kWhite, kPaleGold},
        .rate = 5,
        .loops = true,
        .playsOnEnable = true,
        .lifetime = {0.9f, 1.5f},
        .shape = EmitterShape::Ring,
        .radius = radius,
        .speed = {10, 70},
        .size = {30, 64},
        .sizeOverLife = {0, 1, 0},
    };
}

}  // namespace

ParticleSettings Sparkles(float speed) {
    return {
        .sprites = {Sprite::Named("fx/spark"), Sprite::Named("fx/star")},
        .colors = {kit::kWhite, kPaleGold, kit::kGold},
        .bursts = {{36}},
        .duration = 0.1f,
        .lifetime = {0.6f, 1},
        .speed = {speed * 0.4f, speed},
        .gravity = {0, -300},
        .drag = 2.5f,
        .spin = {-200, 200},
        .size = {28, 68},
        .sizeOverLife = {0.4f, 1, 0.8f, 0},
    };
}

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

ParticleSettings ConfettiCannon(float direction) {
    ParticleSettings settings = Confetti();
    settings.bursts = {{45}};
    settings.duration = 0.1f;
    settings.lifetime = {2, 3};
    settings.speed = {900, 2900};
    settings.direction = direction;
    settings.spread = 44;
    settings.gravity = {0, -800};
    settings.drag = 2.2f;
    return settings;
}

ParticleSettings ConfettiRain() {
    ParticleSettings settings = Confetti();
    settings.rate = 36;
    settings.duration = 5;
    settings.lifetime = {3, 4.5f};
    settings.shape = EmitterShape::Rect;
    settings.speed = {260, 520};
    settings.direction = -90;
    settings.spread = 36;
    return settings;
}

void BuildHalo(Node& node) {
    kit::Picture(node.AddChild("Glow"), "kit/glow", kPaleGold.WithAlpha(0.6f));
    Node& rays = node.AddChild("Rays");
    kit::Picture(rays, "kit/rays", Color::Hex(0xFFF4C2).WithAlpha(0.7f));
    //SPIN
    node.AddChild("Twinkles").Add<ParticleSystem>(Twinkles(node.Size().x * 0.28f));
}

Node& BuildBanner(Node& node, std::string_view sprite) {
    const float height = node.Size().y;
    kit::Surface(node, sprite);
    return node.AddChild("Text").Fill({height * 0.62f, height * 0.1f, height * 0.62f, height * 0.32f});
}

}  // namespace qv::game
