#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"

namespace qv::game {

// One second in the life of a ribbon of praise: it grows and fades in, then sinks and fades out.
inline Tween PopAndSink(Node& ribbon, CanvasGroup& group, float fromScale) {
    constexpr float kHalf = 0.5f;
    ribbon.SetScale(fromScale).SetLocalPosition({});
    group.SetAlpha(0);
    // The eases keep it large and opaque for most of that second, so that it can be read.
    return Sequence(ribbon)
        .Append(tween::Scale(ribbon, 1, kHalf).SetEase(Ease::OutBack))
        .Join(tween::Fade(group, 1, kHalf).SetEase(Ease::OutQuart))
        .Append(tween::MoveLocal(ribbon, {0, -50}, kHalf).SetEase(Ease::InQuad))
        .Join(tween::Fade(group, 0, kHalf).SetEase(Ease::InQuart))
        .AsTween();
}

}  // namespace qv::game
