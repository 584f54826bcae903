#pragma once

#include "core/components/base_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace qv::game {

// Swings something from one value to another and back, for as long as it is enabled.
class SwingVfxBehaviour : public BaseBehaviour {
public:
    Ease ease = Ease::Linear;  // of the whole cycle
    float startDelay = 0;      // before the first cycle only
    float animTime = 1;        // there and back

protected:
    // 0 is the first value, 1 the second.
    virtual void Apply(float blend) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween _animation;
};

class CanvasFadeVfxComponent final : public SwingVfxBehaviour {
public:
    CanvasGroup* canvasGroup = nullptr;
    float fromAlpha = 0;
    float toAlpha = 0;

private:
    void Apply(float blend) override { canvasGroup->SetAlpha(Lerp(fromAlpha, toAlpha, blend)); }
};

class ColorLoopVfxComponent final : public SwingVfxBehaviour {
public:
    Image* image = nullptr;
    Color fromColor;
    Color toColor;

private:
    void Apply(float blend) override { image->SetColor(Lerp(fromColor, toColor, blend)); }
};

// Rocks the image to either side of its parent's pivot.
class WatterMoveVfxComponent final : public SwingVfxBehaviour {
public:
    Image* image = nullptr;
    bool horizontal = false;
    int magnitude = 1;

private:
    void Apply(float blend) override;
};

// Grows and shrinks a node at an even pace, for as long as it is enabled.
class ScaleVfxComponent final : public BaseBehaviour {
public:
    Node* rectTransform = nullptr;
    float fromScale = 1;
    float toScale = 1.1f;
    int speed = 1;  // the seconds that one way takes, so more is slower

private:
    void OnEnable() override;
    void OnUpdate() override;

    float _progress = 0;
    bool _isForward = true;
};

}  // namespace qv::game
