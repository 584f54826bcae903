#pragma once

#include <optional>
#include "engine/base/math.h"
#include "engine/routine/routine.h"

namespace qv {

// Coins flying across the screen, mostly to the coins counter. It only draws them and pays nothing.
// Positions are on the canvas.
class ICoinsFlyVfx {
public:
    virtual ~ICoinsFlyVfx() = default;

    // A stream of coins along a curve, from the effect's own pivot unless a start is given.
    virtual void Play(Vec2 toPos, Action callback) = 0;
    virtual void Play(Vec2 fromPos, Vec2 toPos, Action callback) = 0;
    virtual Routine WaitPlay(Vec2 toPos) = 0;
    virtual Routine WaitPlay(Vec2 fromPos, Vec2 toPos) = 0;

    // A burst out of a heap.
    virtual void PlayPopFromHeapAsync(Vec2 fromPos, Vec2 toPos, Action callback) = 0;

    // One coin in a straight line, of the usual size unless a side is given.
    virtual void SinglePlay(Vec2 fromPos, Vec2 toPos, std::optional<int> side, Action callback) = 0;
};

}  // namespace qv
