#pragma once

#include "engine/layout/layout.h"
#include "engine/scene/node.h"

namespace qv {

// Whatever is left out comes from the node's content.
struct LayoutWishes {
    bool ignore = false;  // the parent's group neither places the node nor leaves room for it
    std::optional<float> minWidth;
    std::optional<float> minHeight;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    std::optional<float> flexibleWidth;
    std::optional<float> flexibleHeight;

    bool operator==(const LayoutWishes&) const = default;
};

// Speaks for its node to a layout group or a size fitter. Along an axis on which it has a wish, a row or
// a column sets the node's size.
//
//     row.AddChild("Spacer").Add<LayoutElement>(LayoutWishes{.flexibleWidth = 1});
class LayoutElement final : public Component {
public:
    explicit LayoutElement(LayoutWishes wishes = {}) : _wishes(wishes) {}

    const LayoutWishes& Wishes() const { return _wishes; }
    void SetWishes(LayoutWishes wishes) { Change(_wishes, wishes); }
    void SetIgnoreLayout(bool ignore) { Change(_wishes.ignore, ignore); }

    bool HasWish(Axis axis) const;
    Extent Amend(Axis axis, Extent content) const;

private:
    void TakeRole(NodeRoles& roles) override { roles.element = this; }

    LayoutWishes _wishes;
};

}  // namespace qv
