#pragma once

#include "engine/scene/node.h"

namespace qv {

// Whatever its node and the nodes below it have outside its rectangle is neither drawn nor hit. A turned
// node clips to the upright box around it.
class ClipRect final : public Component {
public:
    // Positive padding clips closer, negative leaves room for shadows.
    explicit ClipRect(Edges padding = {}) : _padding(padding) {}

    Edges Padding() const { return _padding; }
    void SetPadding(Edges padding) { Change(_padding, padding); }

private:
    void TakeRole(NodeRoles& roles) override { roles.clip = this; }

    Edges _padding;
};

}  // namespace qv
