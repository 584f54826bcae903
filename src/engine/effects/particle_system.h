#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/canvas/graphic.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace qv {

// Each particle draws its own value from between the two. One number stands for both.
struct Between {
    constexpr Between(float value = 0) : min(value), max(value) {}
    constexpr Between(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

struct ParticleBurst {
    int count = 0;
    float time = 0;
};

enum class EmitterShape {
    Point,  // the node's pivot
    Disc,   // within `radius` of it
    Ring,   // at `radius` from it
    Rect,   // anywhere in the node's rectangle
};

// Lengths are canvas units, times are game seconds and angles are degrees.
struct ParticleSettings {
    std::vector<Sprite> sprites;  // each particle takes one of the sprites
    std::vector<Color> colors;    // and one of the colours

    std::vector<ParticleBurst> bursts;
    float rate = 0;  // particles a second
    float duration = 1;
    bool loops = false;
    bool prewarms = false;  // a loop starts as if it had been running
    bool playsOnEnable = false;

    Between lifetime = 1;
    EmitterShape shape = EmitterShape::Point;
    float radius = 0;

    Between speed = 0;
    float direction = 90;
    float spread = 360;  // the whole fan; at 360, a disc or a ring sends its particles outwards
    Vec2 gravity;
    float drag = 0;  // speed falls by a factor of e in 1 / drag seconds

    Between rotation = 0;
    Between spin = 0;
    bool facesMotion = false;  // the sprite's right side leads

    Between size = 32;  // the width; the height follows the sprite

    // Factors, evenly spaced from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;

    bool isInCanvasSpace = false;  // particles stay behind when the node moves
    BlendMode blend = BlendMode::Alpha;
    int maxParticles = 500;
};

// Emits and draws particles, tinted by its own colour. Disabling it stops and clears it.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings settings);

    // Changes apply from the next step on.
    ParticleSettings& Settings() { return _settings; }

    // Starts emitting from the beginning; particles that are alive stay.
    void Play();

    // Ends the emission and lets the particles live out their time.
    void Stop() { _isEmitting = false; }
    void Clear();
    void Emit(int count);

    // Emitting, or with particles alive.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Paint(Painter& painter, const Rect& rect) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        int sprite;
    };

    void Step(float seconds);
    void StepEmission(float seconds);
    Particle NewParticle();
    float Pick(Between range) { return _random.Range(range.min, range.max); }

    ParticleSettings _settings;
    Random _random;
    std::vector<Particle> _particles;
    float _time = 0;
    float _owed = 0;  // the fraction of a particle that the rate has built up
    bool _isEmitting = false;
};

}  // namespace qv
