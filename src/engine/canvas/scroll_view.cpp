/*
 * Scrolls by setting the content's anchored height, which is the offset itself: 0 at the top,
 * growing as the content moves up. Drags, glides and coasting all go through MoveContent.
 * OnLateUpdate measures the speed of a drag, which Coast carries on after release, and then
 * reports the frame's movement.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/clip_rect.h"
#include "engine/canvas/hit_area.h"
#include "engine/layout/layout.h"
#include "engine/loop/time.h"

namespace qv {

namespace {

// Rates are per second, of an exponential approach.
constexpr float kFrictionRate = 2.5f;
constexpr float kSpringRate = 14;
constexpr float kVelocityTrackingRate = 25;

// Content stops only when it is slower than this and also nearer to its end than the distance
// below.
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;
constexpr float kLongestStretch = 400;
constexpr float kWheelStep = 160;
constexpr float kWheelSeconds = 0.15f;

// How far the content follows a pull beyond its end: less and less. The second undoes the first.
float StretchFor(float pull) {
    // A pull of 400 stretches by 400 * 400 / 1200, about 133, and one of 800 by 200. The result
    // keeps the pull's sign and stays short of the longest stretch.
    return pull * kLongestStretch / (std::abs(pull) + 2 * kLongestStretch);
}

float PullFor(float stretch) {
    // The lower bound keeps the divisor positive even for a stretch of 400 or more.
    return 2 * stretch * kLongestStretch / std::max(1.0f, kLongestStretch - std::abs(stretch));
}

}  // namespace

ScrollView& ScrollView::Build(Node& node) {
    node.Add<ClipRect>();
    // Makes the whole viewport a raycast target, so that gaps between the content's own targets
    // are hit too.
    node.Add<HitArea>();
    return node.Add<ScrollView>(node.AddChild("Content").SetPivot(anchor::kTop).DockTop(0, 0));
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, _content->Size().y - GetNode().Size().y);
}

float ScrollView::NormalizedPosition() const {
    // With 300 to scroll, an offset of 75 gives 0.75. Content pulled beyond an end counts as being
    // at that end.
    return MaxOffset() > 0 ? 1 - Clamped(Offset()) / MaxOffset() : 1;
}

void ScrollView::SetOffset(float offset, float seconds) {
    // The limits come from the content's size, which has to be up to date before GoTo clamps to
    // them.
    ForceLayout(*_content);
    GoTo(offset, seconds);
}

void ScrollView::SetNormalizedPosition(float position, float seconds) {
    ForceLayout(*_content);
    GoTo((1 - position) * MaxOffset(), seconds);
}

void ScrollView::ScrollTo(const Node& child, float seconds) {
    ForceLayout(*_content);
    // Not by way of canvas space, which tells nothing while a dialog is still scaled to zero.
    Vec2 center = child.LocalRect().Center();
    for (const Node* node = &child; node && node != _content; node = node->Parent()) {
        center = Affine::From(node->LocalPosition(), node->Rotation(), node->Scale()).Point(center);
    }
    // The centre is now in the content's space, measured down from its top: at -500 in a view 400
    // high the offset is 500 - 200 = 300.
    GoTo(-center.y - GetNode().Size().y / 2, seconds);
}

void ScrollView::StopMovement() {
    _velocity = 0;
    _glide.Kill();
}

void ScrollView::GoTo(float offset, float seconds) {
    StopMovement();
    // Kept so that OnWheel can add further notches to where the glide is heading.
    _glideTarget = Clamped(offset);
    if (seconds <= 0) return MoveContent(_glideTarget);
    _glide = tween::Number(*this, Offset(), _glideTarget, seconds, [this](float y) { MoveContent(y); });
}

void ScrollView::MoveContent(float offset) {
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, offset});
}

void ScrollView::OnDisable() {
    _dragPointer.reset();
    _velocity = 0;
}

void ScrollView::OnLateUpdate() {
    if (!_content) return;
    const float seconds = Time::Delta();
    if (IsDragging() && seconds > 0) {
        // Smoothed so that one uneven frame does not decide the speed at release: at 60 frames a
        // second the old value keeps about two thirds of the weight.
        _velocity =
            Lerp((Offset() - _lastOffset) / seconds, _velocity, std::exp(-kVelocityTrackingRate * seconds));
    } else if (!_glide.IsActive()) {
        Coast(seconds);
    }
    // Stores this frame's offset while comparing it with the last one, so it must follow the
    // velocity step, which still needs the old value.
    if (std::exchange(_lastOffset, Offset()) != Offset()) OnScrolled.Invoke(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const float end = Clamped(Offset());
    const float beyond = Offset() - end;
    if (std::abs(_velocity) < kRestSpeed && std::abs(beyond) < kRestDistance) {
        _velocity = 0;
        MoveContent(end);
    } else if (beyond == 0) {
        // A second of this leaves about 8 percent of the speed.
        _velocity *= std::exp(-kFrictionRate * seconds);
        MoveContent(Offset() + _velocity * seconds);
    } else {
        // A critically damped spring, solved exactly so that a long frame cannot upset it.
        const float decay = std::exp(-kSpringRate * seconds);
        // Taken before the velocity is overwritten, as both results need the old one. From rest
        // 100 beyond the end, 0.1 seconds give a drift of 140 and a decay of about 0.247, which
        // leaves about 59.
        const float drift = (_velocity + kSpringRate * beyond) * seconds;
        _velocity = (_velocity - kSpringRate * drift) * decay;
        MoveContent(end + (beyond + drift) * decay);
    }
}

void ScrollView::OnPrepareDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (IsDragging()) return;
    StopMovement();
    _dragPointer = event.pointerId;
    const float end = Clamped(Offset());
    // Content caught while stretched is turned back into the pull that would cause it, so it does
    // not jump when OnDrag applies the stretch again.
    _grip = end + PullFor(Offset() - end) - LocalY(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_dragPointer != event.pointerId) return;
    const float pulled = _grip + LocalY(event.position);
    const float end = Clamped(pulled);
    // Only the part beyond the end is damped: with an end at 300, a pull to 700 shows about 433.
    MoveContent(end + StretchFor(pulled - end));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_dragPointer == event.pointerId) _dragPointer.reset();
}

void ScrollView::OnWheel(float notches) {
    if (IsDragging()) return;
    // Quick notches add up from the glide's target instead of from wherever the content has got
    // to. A positive notch goes towards the top.
    GoTo((_glide.IsActive() ? _glideTarget : Offset()) - notches * kWheelStep, kWheelSeconds);
}

}  // namespace qv
