#pragma once

#include "core/components/base_behaviour.h"
#include "core/vfx/vfx_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/effects/sprite_animation.h"
#include "engine/tween/tween.h"

namespace qv::butterfly {

// One butterfly on the screen. Positions and sizes are in canvas space.
class ButterflyAnimComponent final : public BaseBehaviour {
public:
    int Id() const { return id; }
    bool IsMoving() const { return _moveAnim.IsActive(); }

    void Show(Vec2 atPos, Vec2 size);
    void Hide();
    void FlyAway();

    // A move replaces the one before it, which then never calls back; nor does a stopped one.
    void MoveToCell(Vec2 toPos, Action onComplete);
    void MoveToGift(Vec2 toPos, Action onComplete);
    void StopMove() { _moveAnim.Kill(); }

    void ToDefault();

    int id = 0;
    float wingBeat = 0;  // frames a second in flight
    CanvasGroup* canvasGroup = nullptr;
    SpriteAnimation* animator = nullptr;
    VfxBehaviour* wavesVfx = nullptr;
    VfxBehaviour* sparksVfx = nullptr;

private:
    void Move(Vec2 toPos, Action onComplete);
    void FadeOut(float seconds);

    Tween _moveAnim;
};

}  // namespace qv::butterfly
