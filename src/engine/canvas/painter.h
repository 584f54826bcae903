#pragma once

#include <memory>
#include <span>

#include "engine/render/draw_list.h"

namespace qv {

// What a Graphic draws with. It takes the node's local space and applies the transform, the inherited
// alpha and the clipping itself.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color tint = {};  // multiplies the polygon's colour
    };

    virtual ~Painter() = default;

    // `uv.min` is the texture point of the top left corner.
    virtual void Quad(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv, Color color,
                      BlendMode blend = BlendMode::Alpha) = 0;

    // A convex polygon, for whatever is turned, slanted or cut.
    virtual void Polygon(const std::shared_ptr<Texture>& texture, std::span<const Corner> corners,
                         Color color, BlendMode blend = BlendMode::Alpha) = 0;

    virtual const Affine& ToCanvas() const = 0;

    // Window pixels to a canvas unit, for choosing how sharp to draw.
    virtual float PixelsPerUnit() const = 0;
};

}  // namespace qv
