#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace qv {

class Painter;

// A component that draws in its node's rectangle, under the node's children.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    // Off unless asked for: pointers pass through.
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    // `rect` is the node's LocalRect and `point` is in the same space.
    virtual void Paint(Painter& painter, const Rect& rect) = 0;
    virtual bool Hits(const Rect& rect, Vec2 point) const { return rect.Contains(point); }

    // The size that the content asks of a layout; with a width, the height that it needs at that width.
    virtual Vec2 PreferredSize(std::optional<float> /*width*/ = std::nullopt) const { return {}; }

private:
    void TakeRole(NodeRoles& roles) final { roles.graphics.push_back(this); }

    Color _color;
    bool _isRaycastTarget = false;
};

}  // namespace qv
