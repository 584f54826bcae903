#pragma once

#include "core/components/base_behaviour.h"

namespace qv {

// A fill with round ends that grows along its parent. tween::Fill moves it.
class ProgressBar final : public BaseBehaviour {
public:
    explicit ProgressBar(Node& fill, float fillHeight) : _fill(&fill), _fillHeight(fillHeight) {
        SetFillAmount(0);
    }

    float FillAmount() const { return _amount; }
    void SetFillAmount(float amount);

private:
    Node* _fill;
    float _fillHeight;
    float _amount = 0;
};

}  // namespace qv
