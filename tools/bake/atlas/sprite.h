#pragma once

#include <array>
#include <string>
#include <string_view>

#include "bake/atlas/image.h"

namespace qv::bake {

// The fixed borders of a nine-slice sprite in canvas units: left, top, right, bottom.
using Slice = std::array<float, 4>;

struct Sprite {
    std::string name;  // "group/name"
    Image image;       // one pixel a canvas unit
    Slice slice{};

    std::string Group() const { return name.substr(0, name.find('/')); }
};

// Pairs a picture with the data-slice attribute of the SVG text it was drawn from. Throws when the
// attribute is not four numbers that fit inside the picture.
Sprite MakeSprite(std::string name, Image image, std::string_view svg);

}  // namespace qv::bake
