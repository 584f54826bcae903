#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace qv {

class Texture;

struct Vertex {
    Vec2 position;  // canvas space
    std::uint8_t r, g, b, a;
    Vec2 uv;  // from the texture's top left corner, 0 to 1
};

enum class BlendMode { Alpha, Additive };

// A frame as triangles, back to front, with no reference to the scene that made it.
struct DrawList {
    // One draw call.
    struct Batch {
        std::shared_ptr<Texture> texture;
        BlendMode blend = BlendMode::Alpha;
        int firstIndex = 0;
        int indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

}  // namespace qv
