/*
 * Rasterises glyphs on first use and packs them onto shelves, rows of one height, in the mask area
 * of a page. Find works on the texture that UseTexture stored, so UseTexture has to run first.
 * Starting over switches halves and changes the generation, by which holders of entries can tell
 * that theirs may be stale.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/loop/app_local.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace qv {

namespace {

constexpr int kShelfStep = 8;

}  // namespace

const std::shared_ptr<Texture>& GlyphAtlas::UseTexture(float pixelsPerUnit) {
    const auto& page = AppLocal<SpriteAtlas>().FirstPage(pixelsPerUnit);
    if (page != _texture) {
        if (_texture) StartOver();
        _texture = page;
    }
    return _texture;
}

GlyphAtlas::Entry GlyphAtlas::Find(const Key& key) {
    if (const auto known = _entries.find(key); known != _entries.end()) return known->second;

    Entry entry;
    const auto [rect, alpha] =
        Font::Of(key.weight).Rasterise(key.glyph, key.pixelSize, key.shift, key.isSlanted);
    if (!rect.IsEmpty()) {
        const PixelRect place = Allocate(rect.width, rect.height);
        _texture->WriteMask(place, alpha);
        // The raster's y points down and the entry's points up: y -20 with height 25 gives a lower
        // edge at 20 - 25 = -5.
        entry.pixels = {{static_cast<float>(rect.x), static_cast<float>(-rect.y - rect.height)},
                        {static_cast<float>(rect.width), static_cast<float>(rect.height)}};
        entry.uv = _texture->UvOf(place);
    }
    // Stored only now, as Allocate may have cleared the map. Empty rasters are remembered too.
    return _entries[key] = entry;
}

PixelRect GlyphAtlas::Allocate(int width, int height) {
    const PixelRect area = _texture->MaskArea();
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        return candidate.height == shelfHeight && candidate.usedWidth + width <= area.width;
    });
    if (shelf == _shelves.end()) {
        const auto usedHeight = [this] {
            return _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        };
        if (usedHeight() + shelfHeight > area.height / 2) StartOver();
        // Asked again, because StartOver may have emptied the shelves; the new one then begins at
        // 0.
        shelf = _shelves.insert(_shelves.end(), {usedHeight(), shelfHeight, 0});
    }
    const int top = area.y + _generation % 2 * (area.height / 2);
    return {std::exchange(shelf->usedWidth, shelf->usedWidth + width), top + shelf->y, width, height};
}

void GlyphAtlas::StartOver() {
    _entries.clear();
    _shelves.clear();
    ++_generation;
}

}  // namespace qv
