#pragma once

#include "engine/scene/node.h"

namespace qv {

// Fades its node and everything below it, and can let pointers pass through them all.
class CanvasGroup final : public Component {
public:
    // Multiplies with the groups above. What is faded out can still be hit.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { Change(_alpha, std::clamp(alpha, 0.0f, 1.0f)); }

    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { Change(_blocksRaycasts, blocks); }

    // Starts afresh: neither the alpha nor the ray blocking of the groups above counts.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { Change(_ignoreParentGroups, ignore); }

private:
    void TakeRole(NodeRoles& roles) override { roles.group = this; }

    float _alpha = 1;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace qv
