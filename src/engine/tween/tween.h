#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace qv {

class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };

// Refers to a running tween; on one that has ended, every call does nothing.
//
// A tween reads its start value when it first moves, which is in this frame's or the next frame's
// tween step. It runs on inactive nodes, does not stop other tweens of the same property, and dies
// silently with its target. Tweens that end in one frame complete in the order they were made.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;  // OutQuad unless told otherwise
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween OnUpdate(Action callback) const;

    // If the callback captures something that the target does not keep alive, wrap it in Guard.
    Tween OnComplete(Action callback) const;

    bool IsActive() const;

    // Stops where it is, without the completion callback.
    void Kill() const;

    // Waits until it has completed or been killed.
    Wait operator co_await() const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> _state;
};

// Plays tweens and callbacks on one time line. Put it together in the frame in which it is made.
class Sequence : public Tween {
public:
    explicit Sequence(const Object& target);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);  // starts with the one appended last
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action callback);

    // The handle of the whole time line, for when it is put together; the building position stays here.
    Tween AsTween() const { return Tween(_state); }

private:
    float _lastStart = 0;
};

namespace tween {

// Gets the eased progress, from 0 to 1.
using Apply = std::function<void(float)>;

// The general form: `begin` runs when the tween first moves and gives the function that moves it.
Tween Start(const Object& target, float seconds, std::function<Apply()> begin);

// From the getter's value to `to`, for a float, a Vec2 or a Color.
template <class Value, class Get, class Set>
Tween Property(const Object& target, Get get, Set set, Value to, float seconds) {
    return Start(target, seconds, [get, set, to]() -> Apply {
        return [set, from = Value(get()), to](float t) { set(Lerp(from, to, t)); };
    });
}

Tween Number(const Object& target, float from, float to, float seconds, std::function<void(float)> set);

Tween Move(Node& node, Vec2 canvasPosition, float seconds);
Tween MoveLocal(Node& node, Vec2 localPosition, float seconds);
Tween MoveAnchored(Node& node, Vec2 anchoredPosition, float seconds);

enum class PathType { Linear, Curved };

// From where the node is through the canvas positions, at an even speed before easing.
Tween Path(Node& node, std::vector<Vec2> waypoints, float seconds, PathType type = PathType::Curved);

Tween Scale(Node& node, Vec2 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
Tween SizeDelta(Node& node, Vec2 sizeDelta, float seconds);

// To exactly that angle, however many turns away.
Tween Rotate(Node& node, float degrees, float seconds);

// These take any component with the getter and setter in question: groups, images, texts.
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
    return Property(
        target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, alpha,
        seconds);
}
template <class T>
Tween Tint(T& target, Color color, float seconds) {
    return Property(
        target, [&target] { return target.GetColor(); }, [&target](Color c) { target.SetColor(c); }, color,
        seconds);
}
template <class T>
Tween Fill(T& target, float amount, float seconds) {
    return Property(
        target, [&target] { return target.FillAmount(); }, [&target](float f) { target.SetFillAmount(f); },
        amount, seconds);
}

// Swings out by `punch` and settles back on the start value. `vibrato` is swings per second (two swings
// at the least); `elasticity` is how far the back swings pass the start, from 0 to 1.
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

void KillAll(const Object& target);

}  // namespace tween
}  // namespace qv
