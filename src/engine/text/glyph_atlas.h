#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/text/text_style.h"

namespace qv {

class Texture;

// The glyphs in use, kept in the mask area of the first sprite page.
//
// It fills one half of the area at a time. When that is full it forgets everything and goes on in the
// other half, so that what the current frame has already painted stays good.
class GlyphAtlas {
public:
    struct Key {
        FontWeight weight;
        bool isSlanted;
        int glyph;
        float pixelSize;
        float shift;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Rect pixels;  // from the pen's place on the baseline; empty for a space
        Rect uv;
    };

    // Comes before any Find for a window of that density.
    const std::shared_ptr<Texture>& UseTexture(float pixelsPerUnit);

    Entry Find(const Key& key);

    // Entries found under another number may have been overwritten.
    int Generation() const { return _generation; }

private:
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };

    PixelRect Allocate(int width, int height);
    void StartOver();

    std::shared_ptr<Texture> _texture;
    std::map<Key, Entry> _entries;
    std::vector<Shelf> _shelves;
    int _generation = 0;
};

}  // namespace qv
