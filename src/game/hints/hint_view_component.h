#pragma once

#include "core/hints/hint_type.h"
#include "core/view/text_field_behaviour.h"

namespace qv::game {

// A picture of one hint with its stock or its price, as they stand each time it is switched on.
class HintViewComponent final : public BaseBehaviour {
public:
    explicit HintViewComponent(HintType hintType) : type(hintType) {}

    const HintType type;
    Node* useView = nullptr;
    Node* countView = nullptr;
    Node* buyView = nullptr;
    TextFieldBehaviour* countTf = nullptr;
    TextFieldBehaviour* costTf = nullptr;

private:
    void OnEnable() override;
};

}  // namespace qv::game
