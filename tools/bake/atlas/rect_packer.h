#pragma once

#include <optional>
#include <vector>

namespace qv::bake {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Overlaps(const Rect& other) const;
    bool Contains(const Rect& other) const;
};

// Places rectangles in a square, keeping a list of the largest free rectangles that remain.
class RectPacker {
public:
    explicit RectPacker(int size) : _free{{0, 0, size, size}} {}

    // Takes the highest place that fits; none when the square has no room.
    std::optional<Rect> Place(int width, int height);

private:
    void Occupy(const Rect& used);

    std::vector<Rect> _free;
};

}  // namespace qv::bake
