#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "bake/atlas/rect_packer.h"
#include "bake/atlas/sprite.h"

namespace qv::bake {

// Sprites laid out on square pages at one density.
//
// The groups of the level screen share the first pages, so that it needs few draw calls. Every other
// group is kept on one later page where possible, so that a screen loads only the pages it uses.
// Each page has its own sprite "white", with which plain shapes join any batch.
class Atlas {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kBorder = 2;

    struct Placement {
        const Sprite* sprite;
        Image image;
        Rect rect;
    };

    struct Page {
        RectPacker packer{kPageSize};
        std::vector<Placement> placements;

        // A page is saved only as high as its sprites reach: each row costs memory once it is drawn from.
        int Height() const;
    };

    // `sprites` must outlive the atlas. Throws when one of them is larger than a page.
    Atlas(std::span<const Sprite> sprites, double pixelsPerUnit);

    const std::vector<Page>& Pages() const { return _pages; }

    // Writes 0.png, 1.png, ... and index.txt, which has one line a sprite:
    //   name page x y w h naturalW naturalH sliceL sliceT sliceR sliceB
    // x, y, w and h are page pixels from the top left; the rest are canvas units.
    void Save(const std::filesystem::path& folder) const;

private:
    void AddPage();
    void PlaceOnNewPages(const std::vector<Placement>& batch);
    bool PlaceTogether(const std::vector<Placement>& batch, std::size_t firstPage);

    std::vector<Page> _pages;
};

}  // namespace qv::bake
