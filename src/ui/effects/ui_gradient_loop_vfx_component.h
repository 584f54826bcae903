#pragma once

#include "core/components/base_behaviour.h"

namespace qv {

class Image;

// Swings the angle of an image's gradient back and forth while it is enabled.
class UiGradientLoopVfxComponent final : public BaseBehaviour {
public:
    explicit UiGradientLoopVfxComponent(Image& image) : uiGradient(&image) {}

    Image* uiGradient;

    // Degrees, in either order; held between 0 and 359.
    int fromAngle = 0;
    int toAngle = 0;
    float speed = 1;  // degrees a second

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool _isBackward = false;
};

}  // namespace qv
