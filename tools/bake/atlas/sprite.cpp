/*
 * Attaches to a picture the nine-slice borders written on the root element of its SVG. A sprite
 * without the attribute keeps borders of zero.
 */
#include "bake/atlas/sprite.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace qv::bake {

Sprite MakeSprite(std::string name, Image image, std::string_view svg) {
    Sprite sprite{std::move(name), std::move(image)};
    const std::size_t root = svg.find("<svg");
    const std::size_t attribute = svg.find("data-slice", root);
    // A missing attribute gives npos, which is never below the end of the tag, so it returns here,
    // as does an attribute on a later element.
    if (attribute >= svg.find('>', root)) return sprite;

    auto& [left, top, right, bottom] = sprite.slice;
    std::istringstream numbers{std::string(svg.substr(svg.find_first_of("\"'", attribute) + 1))};
    // The borders may meet but not cross: 32 and 32 fit a width of 64, 40 and 30 do not.
    const bool isValid = numbers >> left >> top >> right >> bottom && std::ranges::min(sprite.slice) >= 0 &&
                         left + right <= static_cast<float>(sprite.image.Width()) &&
                         top + bottom <= static_cast<float>(sprite.image.Height());
    if (!isValid) {
        throw std::runtime_error(sprite.name +
                                 ": data-slice must be \"left top right bottom\", within the sprite");
    }
    return sprite;
}

}  // namespace qv::bake
