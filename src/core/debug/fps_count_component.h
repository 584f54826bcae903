#pragma once

#include "core/components/base_behaviour.h"

namespace qv {

class Text;

// The frame rate, at the bottom of the screen. Outside test mode it removes its node.
class FPSCountComponent final : public BaseBehaviour {
public:
    Text* label = nullptr;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

FPSCountComponent& BuildFpsCounter(Node& node);

}  // namespace qv
