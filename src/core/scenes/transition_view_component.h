#pragma once

#include "core/components/base_behaviour.h"

namespace qv {

class Image;

class ITransitionView {
public:
    virtual ~ITransitionView() = default;

    virtual void UpdateView(bool isActive) = 0;

    // Progress, from 0 to 1.
    virtual void SetValue(float value) = 0;
};

// Covers the screen while one scene gives way to another.
class TransitionViewComponent final : public BaseBehaviour, public ITransitionView {
public:
    void UpdateView(bool isActive) override;
    void SetValue(float value) override;

    Node* container = nullptr;
    Image* progressImg = nullptr;
};

TransitionViewComponent& BuildTransitionView(Node& node);

}  // namespace qv
