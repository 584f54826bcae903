#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace qv {

struct AtlasEntry {
    struct Place {
        int page = 0;
        PixelRect rect;
    };

    std::string name;
    Vec2 size;
    Edges slice;
    std::array<Place, 2> places;  // at full and at half density
};

// The baked sprites of one run, reached through Sprite. It holds the pages of one density at a time.
class SpriteAtlas {
public:
    // Raises an error when the sprites have not been baked.
    SpriteAtlas();

    // The entry stays for as long as the program runs.
    const AtlasEntry* Find(std::string_view name) const;
    const AtlasEntry& White() const { return *_white; }

    TextureRegion Region(const AtlasEntry& entry, float pixelsPerUnit);

    // Its mask area is for the glyphs, so that letters and the commonest sprites share a draw call.
    const std::shared_ptr<Texture>& FirstPage(float pixelsPerUnit);

private:
    using Index = std::map<std::string, AtlasEntry, std::less<>>;

    static const Index& IndexOf(const std::filesystem::path& folder);
    void UseDensity(float pixelsPerUnit);
    const std::shared_ptr<Texture>& Page(int number);

    std::filesystem::path _folder;
    const Index& _index;
    const AtlasEntry* _white;
    std::size_t _density = 0;
    std::map<int, std::shared_ptr<Texture>> _pages;
};

}  // namespace qv
