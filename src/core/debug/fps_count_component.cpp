#include "core/debug/fps_count_component.h"

#include <fmt/format.h>

#include "core/bootstrap/global.h"
#include "engine/canvas/canvas.h"
#include "engine/loop/time.h"
#include "engine/text/text.h"

namespace qv {

void FPSCountComponent::OnCreate() {
    BaseBehaviour::OnCreate();
    if (!Global::IsTestMode()) GetNode().Destroy();
}

void FPSCountComponent::OnUpdate() {
    if (Time::RealDelta() > 0) label->SetText(fmt::format("fps: {:.0f}", 1 / Time::RealDelta()));
}

FPSCountComponent& BuildFpsCounter(Node& node) {
    constexpr int kSortingOrder = 29000;  // above the game, below the debug console

    // A desktop window has about two canvas units to a pixel.
    const float size = Global::IsMobilePlatform() ? 48 : 36;
    const TextStyle style{.size = size, .minSize = size / 2, .shadow = {Color::Black().WithAlpha(0.7f)}};

    node.Place(anchor::kBottom, {0, 70}, {200, 60}).Add<Canvas>(kSortingOrder);
    auto& counter = node.Add<FPSCountComponent>();
    counter.label = &node.Add<Text>("", style);
    return counter;
}

}  // namespace qv
