#pragma once

#include "core/components/base_behaviour.h"
#include "engine/tween/tween.h"

// Decorations that move for as long as their node is active. ui/theme/kit_effects.h has the common uses.
namespace qv {

class Image;

// Has one tween at a time, and kills it where it is when disabled.
class LoopEffect : public BaseBehaviour {
protected:
    void OnDisable() override;
    void Run(Tween animation);
    void Halt() { _animation.Kill(); }

private:
    Tween _animation;
};

class IShakeRotationLoopComponent {
public:
    virtual ~IShakeRotationLoopComponent() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

// A wobble every few seconds. Stopping puts the target back upright.
class ShakeRotationLoopComponent final : public LoopEffect, public IShakeRotationLoopComponent {
public:
    explicit ShakeRotationLoopComponent(Node& target) : targetTr(&target) {}

    void Play() override { Cycle(startDelay); }
    void Stop() override;

    Node* targetTr;
    float duration = 2;
    float angleZ = 15;
    int vibrato = 10;
    float startDelay = 0.5f;
    float repeatDelay = 2;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Cycle(float delay);
};

// Sends an image from one local position to another, again and again.
class ShineLinearComponent : public LoopEffect {
public:
    explicit ShineLinearComponent(Image& shine) : shineImg(&shine) {}

    Image* shineImg;
    Vec2 fromPos;
    Vec2 toPos;
    float animTime = 1;
    float startDelay = 1;
    float repeatDelay = 2;

protected:
    void OnEnable() override;
    virtual void OnMoved() {}

private:
    void Cycle(float delay);
};

// The same, from beyond the left edge of its own node to beyond the right one.
class HorizontalGlowComponent final : public ShineLinearComponent {
public:
    explicit HorizontalGlowComponent(Image& shine) : ShineLinearComponent(shine) { animTime = 0; }

    // When set, the image fades out over this distance from either edge, so it needs no clipping to stay
    // inside a rounded shape.
    float edgeFade = 0;

private:
    void OnEnable() override;
    void OnMoved() override;
};

// Turns an image without end.
class ShineRadialComponent final : public LoopEffect {
public:
    explicit ShineRadialComponent(Image& shine) : shineImg(&shine) {}

    Image* shineImg;
    bool isClockwise = false;
    int animSpeed = 30;  // seconds a turn

private:
    void OnEnable() override;
};

class IBounceComponent {
public:
    virtual ~IBounceComponent() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

// Swells and settles. Stopping leaves the scale where it is.
class BounceComponent final : public LoopEffect, public IBounceComponent {
public:
    explicit BounceComponent(Node& target) : image(&target) {}

    void Play() override { Cycle(repeatDelay); }
    void Stop() override { Halt(); }

    Node* image;
    Ease ease = Ease::InOutElastic;
    bool isManualStart = false;
    float startDelay = 0;
    float repeatDelay = 0;
    float startScale = 1;
    int vibro = 0;
    float animTime = 1;
    float scale = 0.1f;

private:
    void OnEnable() override;
    void Cycle(float delay);
};

// Floats a node about its parent's pivot: up and back, or from side to side.
class FlyComponent final : public LoopEffect {
public:
    explicit FlyComponent(Node& target) : image(&target) {}

    Node* image;
    Ease ease = Ease::Linear;
    bool horizontal = false;
    float startDelay = 0;
    float animTime = 1;
    int magnitude = 1;

private:
    void OnEnable() override;
    Tween Sway();
    Tween Bob();
};

}  // namespace qv
