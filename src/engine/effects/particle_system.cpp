/*
 * Simulates short-lived sprites for a node and draws them. While the system plays, an update
 * passes the frame's time to Step, which moves and retires the living particles before
 * StepEmission turns the same time into bursts and rate-driven births. Births go through Emit,
 * which enforces the particle limit, and NewParticle, which draws the random values. Paint only
 * reads the resulting list, so changes to it mark the node as changed to have it drawn again.
 */
#include "engine/effects/particle_system.h"

#include <array>

#include "engine/canvas/painter.h"
#include "engine/loop/app_local.h"
#include "engine/loop/time.h"

namespace qv {

namespace {

// Prewarming a longest lifetime of 2 seconds takes about 60 of these steps.
constexpr float kPrewarmStep = 1.0f / 30;

// Apart from the game's generator, so that an effect more or less changes no outcome.
struct ParticleSeeds {
    Random random{0x5EED};
};

// Treats the curve as evenly spaced keys over t from 0 to 1 and blends the two neighbours. With
// three keys, t = 0.75 gives position 1.5, halfway between the second and the third. A negative t
// is not allowed, because the index is unsigned.
template <class T>
T Sample(const std::vector<T>& curve, float t, T whenEmpty) {
    if (curve.empty()) return whenEmpty;
    const float position = t * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    // At t = 1, or with a single key, there is no next key to blend with, so the last one stands.
    return index + 1 < curve.size() ? Lerp(curve[index], curve[index + 1], position - index) : curve.back();
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : _settings(std::move(settings)), _random(AppLocal<ParticleSeeds>().random.Next()) {}

void ParticleSystem::Play() {
    _isEmitting = true;
    _time = 0;
    _owed = 0;
    if (!_settings.loops || !_settings.prewarms) return;
    // After the longest lifetime, births and deaths have settled into balance. Emission must
    // already be on here, since StepEmission does nothing otherwise.
    for (float time = 0; time < _settings.lifetime.max; time += kPrewarmStep) Step(kPrewarmStep);
}

void ParticleSystem::Clear() {
    if (!_particles.empty()) GetNode().MarkChanged();
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Births beyond the limit are dropped, not postponed.
    for (int i = 0; i < count && ParticleCount() < _settings.maxParticles; ++i) {
        _particles.push_back(NewParticle());
        GetNode().MarkChanged();
    }
}

void ParticleSystem::OnEnable() {
    if (_settings.playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnUpdate() {
    if (IsPlaying()) Step(Time::Delta());
}

void ParticleSystem::Step(float seconds) {
    // This comes before the removal below, so the step that retires the last particle still causes
    // a redraw.
    if (!_particles.empty()) GetNode().MarkChanged();
    // Exponential decay makes the slowing independent of the frame rate: a drag of 2 over half a
    // second leaves about 0.37 of the speed, in one step or in many.
    const float slowing = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing + _settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Removal comes before emission, so the dead make room under the limit and newborns are not
    // aged in the step that creates them.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    StepEmission(seconds);
}

// Cuts the step at the end of each cycle. With a duration of 1, a time of 0.9 and a step of 0.3,
// the first pass covers 0.1 and a looping system spends the other 0.2 in its next cycle.
void ParticleSystem::StepEmission(float seconds) {
    // With a duration of zero, a looping system would use up no time in a pass and never leave the
    // loop.
    const float duration = std::max(_settings.duration, 0.001f);
    while (_isEmitting && seconds > 0) {
        const bool reachesEnd = _time + seconds >= duration;
        // The lower bound matters when the duration is shortened during play to less than the time
        // already reached.
        const float span = reachesEnd ? std::max(duration - _time, 0.0f) : seconds;
        for (const ParticleBurst& burst : _settings.bursts) {
            // A burst exactly at the end of the span waits for the next pass, so it fires once.
            // The pass that ends a cycle also fires bursts set later than the duration.
            if (burst.time >= _time && (reachesEnd || burst.time < _time + span)) Emit(burst.count);
        }
        _owed += _settings.rate * span;
        // At a rate of 25, a span of 0.1 owes 2.5: two are born now, and the half left over makes
        // it three the next time.
        const float whole = std::floor(_owed);
        _owed -= whole;
        Emit(static_cast<int>(whole));

        seconds -= span;
        _time = reachesEnd ? 0 : _time + span;
        if (reachesEnd) _isEmitting = _settings.loops;
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    // A direction of 90 with a spread of 60 gives headings from 60 to 120 degrees.
    const Vec2 heading = Direction(_settings.direction + _settings.spread * (_random.Value() - 0.5f));
    const Vec2 outwards = _settings.spread >= 360 ? heading : Direction(_random.Range(0.0f, 360.0f));
    const auto pickIndex = [this](const auto& list) {
        return _random.Range(0, static_cast<int>(list.size()));
    };
    // The age is left out and so starts at zero. The minimum lifetime keeps the division in Paint
    // valid.
    Particle particle{
        .velocity = heading * Pick(_settings.speed),
        .color = _settings.colors.empty() ? Color() : _settings.colors[pickIndex(_settings.colors)],
        .lifetime = std::max(Pick(_settings.lifetime), 0.001f),
        .size = Pick(_settings.size),
        .rotation = Pick(_settings.rotation),
        .spin = Pick(_settings.spin),
        .sprite = pickIndex(_settings.sprites)};

    if (_settings.shape == EmitterShape::Ring) {
        particle.position = outwards * _settings.radius;
    } else if (_settings.shape == EmitterShape::Disc) {
        // The square root spreads particles evenly over the area: a quarter of them should land
        // within half the radius, which holds a quarter of the disc.
        particle.position = outwards * (_settings.radius * std::sqrt(_random.Value()));
    } else if (_settings.shape == EmitterShape::Rect) {
        const Rect rect = GetNode().LocalRect();
        particle.position = rect.min + rect.size * Vec2{_random.Value(), _random.Value()};
    }
    // Converted once, at birth; Step then moves the particle in canvas space whatever the node
    // does.
    if (_settings.isInCanvasSpace) {
        const Affine toCanvas = GetNode().ToCanvas();
        particle.position = toCanvas.Point(particle.position);
        particle.velocity = toCanvas.Vector(particle.velocity);
    }
    return particle;
}

void ParticleSystem::Paint(Painter& painter, const Rect& /*rect*/) {
    constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const Sprite plain;
    for (const Particle& particle : _particles) {
        // The index was picked at birth, and the list may be empty or have been shortened since.
        const Sprite& sprite =
            particle.sprite < std::ssize(_settings.sprites) ? _settings.sprites[particle.sprite] : plain;
        const TextureRegion region = sprite.Region(painter.PixelsPerUnit());
        const float life = particle.age / particle.lifetime;
        const float width = particle.size * Sample(_settings.sizeOverLife, life, 1.0f);
        // A sprite of 200 by 100 drawn 32 wide becomes 16 high.
        const float height = sprite ? width * sprite.Size().y / sprite.Size().x : width;
        const float angle = particle.rotation + (_settings.facesMotion ? AngleOf(particle.velocity) : 0);
        const Affine place = Affine::From(particle.position, angle, {width, height});

        std::array<Painter::Corner, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Centres the unit square on the particle, so it turns about its middle. The y is
            // flipped against the texture's: corner (0, 0) becomes (-0.5, 0.5).
            const Vec2 point = place.Point({kCorners[i].x - 0.5f, 0.5f - kCorners[i].y});
            // Particles kept in canvas space are taken back into the node's own space, which the
            // painter's transform starts from.
            corners[i] = {_settings.isInCanvasSpace ? painter.ToCanvas().InversePoint(point) : point,
                          region.uv.min + region.uv.size * kCorners[i]};
        }
        Color color = GetColor() * particle.color * Sample(_settings.colorOverLife, life, Color());
        color.a *= Sample(_settings.alphaOverLife, life, 1.0f);
        painter.Polygon(region.texture, corners, color, _settings.blend);
    }
}

}  // namespace qv
