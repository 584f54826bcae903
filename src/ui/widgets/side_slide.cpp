/*
 * Slides a view between its parked offset and the local origin. One tween handle serves both
 * directions, so a new move first kills the running one, and taps are let through only after the
 * inward move completes.
 */
#include "ui/widgets/side_slide.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"

namespace qv {

namespace {
constexpr float kSlideTime = 0.25f;
}

SideSlide& SideSlide::Build(Node& parent, float offsetX) {
    Node& view = parent.AddChild("View").Place(anchor::kCenter, {}, parent.Size());
    auto& slide = view.Add<SideSlide>(view.Add<CanvasGroup>(), offsetX);
    slide.Park();
    return slide;
}

void SideSlide::In() {
    // Jumps back to the offset even if the view was halfway out.
    Park();
    _move = tween::MoveLocal(GetNode().SetActive(true), {}, kSlideTime).OnComplete([this] {
        _group->SetBlocksRaycasts(true);
    });
}

void SideSlide::Out() {
    _move.Kill();
    _group->SetBlocksRaycasts(false);
    _move = tween::MoveLocal(GetNode(), {_offsetX, 0}, kSlideTime).OnComplete([this] {
        GetNode().SetActive(false);
    });
}

void SideSlide::Park() {
    _move.Kill();
    _group->SetBlocksRaycasts(false);
    GetNode().SetActive(false).SetLocalPosition({_offsetX, 0});
}

}  // namespace qv
