/*
 * Reads the sprite indexes and loads atlas pages when they are first needed. An index covers both
 * densities and is kept for the whole program, while the pages belong to one SpriteAtlas and one
 * density. Region and FirstPage choose the density before they fetch a page, and a change of
 * density drops the loaded pages.
 */
#include "engine/render/sprite_atlas.h"

#include <fstream>

#include "engine/loop/engine.h"
#include "engine/render/texture.h"

namespace qv {

namespace {

// The position is the density number used throughout: 0 is full, 1 is half. It also indexes
// AtlasEntry::places and the glyph heights.
constexpr std::array<const char*, 2> kDensityFolders = {"1x", "half"};

// By density: a small window draws small letters.
constexpr std::array kGlyphAreaHeights = {2048, 1024};

}  // namespace

SpriteAtlas::SpriteAtlas()
    : _folder(Engine::Current().AssetFolder() / "sprites"), _index(IndexOf(_folder)), _white(Find("white")) {
    if (!_white) throw std::runtime_error("the sprite index in " + _folder.string() + " is damaged");
}

const SpriteAtlas::Index& SpriteAtlas::IndexOf(const std::filesystem::path& folder) {
    // Map nodes do not move, so references to an index and pointers to its entries stay valid as
    // folders are added.
    static std::map<std::filesystem::path, const Index> indexes;
    if (const auto known = indexes.find(folder); known != indexes.end()) return known->second;

    Index index;
    for (std::size_t density = 0; density < kDensityFolders.size(); ++density) {
        const auto file = folder / kDensityFolders[density] / "index.txt";
        std::ifstream lines(file);
        if (!lines) throw std::runtime_error("cannot open " + file.string());
        AtlasEntry read;
        // These refer into `read`, so the extraction below fills the place for this density
        // directly.
        auto& [page, rect] = read.places[density];
        while (lines >> read.name >> page >> rect.x >> rect.y >> rect.width >> rect.height >> read.size.x >>
               read.size.y >> read.slice.left >> read.slice.top >> read.slice.right >> read.slice.bottom) {
            // Every page has a white of its own; the first page's serves.
            if (read.name == "white" && page > 0) continue;
            // The first density to name a sprite sets its size and slice; a later one adds only
            // its place. So "1x" creates an entry with places[0], and "half" fills in places[1].
            index.try_emplace(read.name, read).first->second.places[density] = read.places[density];
        }
    }
    // Stored only when both files have been opened and read, so an error leaves no partial index
    // behind.
    return indexes.emplace(folder, std::move(index)).first->second;
}

const AtlasEntry* SpriteAtlas::Find(std::string_view name) const {
    const auto found = _index.find(name);
    return found == _index.end() ? nullptr : &found->second;
}

TextureRegion SpriteAtlas::Region(const AtlasEntry& entry, float pixelsPerUnit) {
    UseDensity(pixelsPerUnit);
    const AtlasEntry::Place& place = entry.places[_density];
    const auto& page = Page(place.page);
    return {page, page->UvOf(place.rect)};
}

const std::shared_ptr<Texture>& SpriteAtlas::FirstPage(float pixelsPerUnit) {
    UseDensity(pixelsPerUnit);
    return Page(0);
}

void SpriteAtlas::UseDensity(float pixelsPerUnit) {
    const std::size_t density = pixelsPerUnit <= kHalfDensityLimit ? 1 : 0;
    // The exchange stores the new density and returns the old one. Clearing ends references that
    // Page gave out earlier, so a region must not be kept across a change.
    if (std::exchange(_density, density) != density) _pages.clear();
}

const std::shared_ptr<Texture>& SpriteAtlas::Page(int number) {
    auto& page = _pages[number];
    if (!page) {
        // Only page 0 gets room for glyphs. If loading throws, the entry stays null and the next
        // request tries again.
        page = Texture::FromFile(_folder / kDensityFolders[_density] / (std::to_string(number) + ".png"),
                                 Texture::Scaling::Fixed, number == 0 ? kGlyphAreaHeights[_density] : 0);
    }
    return page;
}

}  // namespace qv
