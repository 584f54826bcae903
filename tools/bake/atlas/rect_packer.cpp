/*
 * Packs rectangles without overlap by keeping a list of free spaces, which may overlap one
 * another. Place takes the top-left corner of a space that is large enough, and Occupy then cuts
 * the taken area out of each space it touches.
 */
#include "bake/atlas/rect_packer.h"

#include <algorithm>
#include <utility>

namespace qv::bake {

bool Rect::Overlaps(const Rect& other) const {
    return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
}

bool Rect::Contains(const Rect& other) const {
    return x <= other.x && y <= other.y && other.Right() <= Right() && other.Bottom() <= Bottom();
}

std::optional<Rect> RectPacker::Place(int width, int height) {
    std::optional<Rect> best;
    for (const Rect& space : _free) {
        if (space.width < width || space.height < height) continue;
        // Compares y first and x second, so of two places at the same height the left one wins.
        if (!best || std::pair(space.y, space.x) < std::pair(best->y, best->x)) {
            best = Rect{space.x, space.y, width, height};
        }
    }
    if (best) Occupy(*best);
    return best;
}

void RectPacker::Occupy(const Rect& used) {
    std::vector<Rect> remaining;
    const auto keep = [&](const Rect& space) {
        if (space.width <= 0 || space.height <= 0) return;
        if (std::ranges::any_of(remaining, [&](const Rect& kept) { return kept.Contains(space); })) return;
        std::erase_if(remaining, [&](const Rect& kept) { return space.Contains(kept); });
        remaining.push_back(space);
    };
    for (const Rect& space : _free) {
        if (!space.Overlaps(used)) {
            keep(space);
            continue;
        }
        // Cuts the space into full-length strips left, right, above and below. Taking 4x3 at the
        // corner of a 10x10 square leaves 6x10 and 10x7; the other two are empty, and keep drops
        // them.
        keep({space.x, space.y, used.x - space.x, space.height});
        keep({used.Right(), space.y, space.Right() - used.Right(), space.height});
        keep({space.x, space.y, space.width, used.y - space.y});
        keep({space.x, used.Bottom(), space.width, space.Bottom() - used.Bottom()});
    }
    _free = std::move(remaining);
}

}  // namespace qv::bake
