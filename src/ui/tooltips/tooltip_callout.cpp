/*
 * Places a callout afresh in each late update, after the frame's other movement. It finds the
 * control's rectangle, or makes one up below the middle of the safe area, then lays the copy or
 * hole over it and sets bubble, pointer and window pivot around it. Nothing is carried from frame
 * to frame.
 */
#include "ui/tooltips/tooltip_callout.h"

#include "engine/canvas/stage.h"
#include "engine/layout/size_fitter.h"
#include "engine/loop/engine.h"

namespace qv {

namespace {

constexpr float kScreenMargin = 16;
constexpr float kPointerLength = 36;
constexpr float kPointerInset = 70;  // keeps it off the bubble's round corners
constexpr float kHoleMargin = 14;
constexpr float kFallbackDrop = 260;

// Unlike std::clamp, it takes a range that is too narrow.
float KeepWithin(float value, float reach) {
    // A bubble too big for the area has no room to move, so it is centred.
    return reach > 0 ? std::clamp(value, -reach, reach) : 0;
}

}  // namespace

void TooltipCallout::OnLateUpdate() {
    const Rect area = Engine::Current().GetStage().SafeArea();
    const Node* anchor = TooltipAnchor::Find(_target);
    const Vec2 standIn = copy ? copy->Size() : Vec2{};
    // The made-up rectangle has the copy's size and its centre 260 below the middle. With no copy
    // either it is empty, and the pointer is hidden.
    const Rect control =
        anchor ? anchor->CanvasRect() : Rect{area.Center() - standIn / 2 - Vec2{0, kFallbackDrop}, standIn};

    pointer->SetActive(anchor || copy);
    PlaceSpot(control, anchor != nullptr);
    PlaceBubble({control.min - area.Center(), control.size}, area);
}

void TooltipCallout::PlaceSpot(const Rect& control, bool hasControl) {
    if (copy) copy->SetScale(control.size.x / copy->Size().x).SetPosition(control.Center());
    if (hole) {
        hole->SetSize(hasControl ? control.size + Vec2::All(2 * kHoleMargin) : Vec2{});
        hole->SetPosition(control.Center());
    }
}

// `control` is measured from the middle of the area. The bubble goes to the side that has more room.
void TooltipCallout::PlaceBubble(const Rect& control, const Rect& area) {
    // The size is used right below, so the fit to the current text must come first.
    bubble->Get<SizeFitter>()->Fit();
    const Vec2 half = bubble->Size() / 2;
    const Vec2 room = area.size / 2 - half - Vec2::All(kScreenMargin);
    const bool isAbove = control.Center().y < 0;
    const float away = isAbove ? 1 : -1;
    const float edge = isAbove ? control.Max().y + gapAbove : control.min.y - gapBelow;

    // In an area of 1000 by 1800, take a bubble of 600 by 200 and a control of 100 by 100 centred
    // at (400, -700). The room is 184 by 784 and the edge -628, so the middle is (184, -492) and
    // the tip (400, -628): the bubble stays on screen and the pointer still meets the control.
    const Vec2 middle{KeepWithin(control.Center().x, room.x),
                      KeepWithin(edge + away * (kPointerLength + half.y), room.y)};
    const Vec2 tip{middle.x + KeepWithin(control.Center().x - middle.x, half.x - kPointerInset),
                   middle.y - away * (half.y + kPointerLength)};
    bubble->SetAnchoredPosition(middle);
    pointer->SetAnchoredPosition(tip).SetRotation(isAbove ? 0 : 180);
    // The tip becomes a fraction of the area, so the pivot is right for a window that fills it.
    if (window) window->SetPivot(anchor::kCenter + Vec2{tip.x / area.size.x, tip.y / area.size.y});
}

}  // namespace qv
