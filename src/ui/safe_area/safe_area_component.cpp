/*
 * Computes borders from the kind of device and the stage's insets, and applies them as offsets of
 * the node. DisplayInsets separates plain displays from the others, and GetBorders, which a
 * subclass can override, turns its answer into borders. Initialize stores the result and OnEnable
 * applies it.
 */
#include "ui/safe_area/safe_area_component.h"

#include "engine/canvas/stage.h"
#include "engine/loop/engine.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace qv {

namespace {

PlatformKind DeviceKind() {
    return Platform::Current().GetDevice().Kind();
}

// What the display keeps for itself; nothing when it is a plain rectangle.
std::optional<Borders> DisplayInsets() {
    const Edges insets = Engine::Current().GetStage().Insets();
    if (DeviceKind() == PlatformKind::Android && insets.top > 0)
        return Borders{.top = static_cast<int>(insets.top)};
    if (DeviceKind() != PlatformKind::Ios || insets == Edges{}) return std::nullopt;

    // An iPhone's gesture bar is the measure for its notch too.
    const int side = static_cast<int>(insets.Total().x / 2);
    // The bottom is left at 0, as both versions of GetBorders supply their own.
    return Borders{.left = side, .top = static_cast<int>(insets.bottom), .right = side};
}

}  // namespace

void SafeAreaComponent::Initialize() {
    // Only the first call computes anything, so the fields of a CustomSafeAreaComponent must be
    // filled before it.
    if (!std::exchange(_isInitialised, true)) _safeArea = GetBorders();
}

void SafeAreaComponent::OnCreate() {
    BaseBehaviour::OnCreate();
    Initialize();
}

void SafeAreaComponent::OnEnable() {
    BaseBehaviour::OnEnable();
    // The second pair is negated because it belongs to the right and top edges, which move inwards
    // by going down in value.
    GetNode().SetOffsets({static_cast<float>(_safeArea.left), static_cast<float>(_safeArea.bottom)},
                         {static_cast<float>(-_safeArea.right), static_cast<float>(-_safeArea.top)});
}

Borders SafeAreaComponent::GetBorders() const {
    // On Android a top inset of 30 gives 12, 40, 12 and 64.
    if (const auto insets = DisplayInsets())
        return {12 + insets->left, 10 + insets->top, 12 + insets->right, 64};
    return {12, 24, 12, DeviceKind() == PlatformKind::Android ? 64 : 24};
}

Borders CustomSafeAreaComponent::GetBorders() const {
    const auto insets = DisplayInsets();
    if (!insets) return rectSafeArea;
    return {radialSafeArea.left + insets->left, radialSafeArea.top + insets->top,
            radialSafeArea.right + insets->right, radialSafeArea.bottom};
}

}  // namespace qv
