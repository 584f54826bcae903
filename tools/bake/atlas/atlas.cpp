/*
 * Packs sprites onto pages and writes the pages with an index. The constructor shrinks every
 * sprite, sorts them by height and splits them by group: the level groups fill the first pages,
 * then each other group goes whole onto a later page or gets new ones. TryPlace is the one step
 * that puts a sprite on a page. Save writes the pages in parallel and the index alongside.
 */
#include "bake/atlas/atlas.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <map>
#include <stdexcept>

namespace qv::bake {
namespace {

constexpr std::array<std::string_view, 5> kLevelGroups = {"kit", "icons", "level", "fx", "gifts"};

// Larger pictures of those groups head dialogs, and must not crowd the level's own off the first page.
bool IsShownDuringPlay(const Atlas::Placement& placement) {
    const Sprite& sprite = *placement.sprite;
    return sprite.Group() == "level" || std::max(sprite.image.Width(), sprite.image.Height()) <= 256;
}

const Sprite& White() {
    // Static because placements keep a pointer to their sprite, which must outlive every atlas.
    static const Sprite white{"white", Image(8, 8, {255, 255, 255, 255})};
    return white;
}

// Reserves the border on all sides but records only the inner rectangle: a 100x50 image asks for
// 104x54, and at (0, 0) its rect is (2, 2, 100, 50). When there is no room, no placement is added.
bool TryPlace(Atlas::Page& page, const Atlas::Placement& placement) {
    constexpr int kBorder = Atlas::kBorder;
    const int width = placement.image.Width(), height = placement.image.Height();
    const auto place = page.packer.Place(width + 2 * kBorder, height + 2 * kBorder);
    if (!place) return false;
    page.placements.push_back(placement);
    page.placements.back().rect = {place->x + kBorder, place->y + kBorder, width, height};
    return true;
}

void SavePage(const Atlas::Page& page, const std::filesystem::path& png) {
    Image image(Atlas::kPageSize, page.Height());
    for (const auto& placement : page.placements) {
        image.PasteExtruded(placement.image, placement.rect.x, placement.rect.y, Atlas::kBorder);
    }
    image.Save(png);
}

}  // namespace

int Atlas::Page::Height() const {
    // Empty rows below the sprites, so that whatever the engine puts under a page (the glyphs, under the
    // first) never samples a sprite's edge.
    constexpr int kRowStep = 8;
    int bottom = 0;
    for (const Placement& placement : placements) {
        bottom = std::max(bottom, placement.rect.y + placement.rect.height + kBorder);
    }
    // Rounds up to a multiple of 8 and adds 8 more, so 97 and 104 both give 112. A page that is
    // full to the bottom is capped and gets no spare rows.
    return std::min(kPageSize, (bottom + kRowStep - 1) / kRowStep * kRowStep + kRowStep);
}

Atlas::Atlas(std::span<const Sprite> sprites, double pixelsPerUnit) {
    std::vector<Placement> all;
    for (const Sprite& sprite : sprites) {
        all.push_back({&sprite, sprite.image.Shrunk(pixelsPerUnit)});
        // Must follow the shrinking, which leaves fully transparent pixels black.
        all.back().image.BleedColour();
    }
    // Tallest first, before the split, so every group inherits the order. Equal heights keep their
    // input order.
    std::ranges::stable_sort(all, std::greater(), [](const Placement& p) { return p.image.Height(); });

    std::vector<Placement> level;
    // A sorted map, so groups are placed in the same order on every run.
    std::map<std::string, std::vector<Placement>> others;
    for (Placement& placement : all) {
        const std::string group = placement.sprite->Group();
        (std::ranges::count(kLevelGroups, group) > 0 ? level : others[group]).push_back(std::move(placement));
    }

    // Stable, so both halves stay sorted by height.
    std::ranges::stable_partition(level, IsShownDuringPlay);
    PlaceOnNewPages(level);
    // The other groups search from here on, so they never land on a level page.
    const std::size_t levelPages = _pages.size();
    for (const auto& [group, batch] : others) {
        if (!PlaceTogether(batch, levelPages)) PlaceOnNewPages(batch);
    }
}

void Atlas::AddPage() {
    TryPlace(_pages.emplace_back(), {&White(), White().image});
}

void Atlas::PlaceOnNewPages(const std::vector<Placement>& batch) {
    const std::size_t first = _pages.size();
    AddPage();
    for (const Placement& placement : batch) {
        const auto fits = [&](Page& page) { return TryPlace(page, placement); };
        // TryPlace has placed the sprite as soon as it returns true, and any_of stops there, so it
        // lands on one page only.
        if (std::ranges::any_of(std::span(_pages).subspan(first), fits)) continue;
        AddPage();
        if (!fits(_pages.back())) throw std::runtime_error(placement.sprite->name + " is larger than a page");
    }
}

bool Atlas::PlaceTogether(const std::vector<Placement>& batch, std::size_t firstPage) {
    for (Page& page : std::span(_pages).subspan(firstPage)) {
        // Works on a copy: if one sprite fails, the copy is dropped and the real page keeps no
        // half of the group.
        Page trial = page;
        if (std::ranges::all_of(batch, [&](const Placement& p) { return TryPlace(trial, p); })) {
            page = std::move(trial);
            return true;
        }
    }
    return false;
}

void Atlas::Save(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    std::ofstream index(folder / "index.txt");
    std::vector<std::future<void>> writes;
    for (std::size_t number = 0; number < _pages.size(); ++number) {
        const Page& page = _pages[number];
        // The writers hold references to the pages, so `_pages` must not change until they are
        // done.
        writes.push_back(std::async(std::launch::async, SavePage, std::cref(page),
                                    folder / (std::to_string(number) + ".png")));
        for (const auto& [sprite, image, rect] : page.placements) {
            index << sprite->name << ' ' << number << ' ' << rect.x << ' ' << rect.y << ' ' << rect.width
                  << ' ' << rect.height << ' ' << sprite->image.Width() << ' ' << sprite->image.Height();
            for (const float border : sprite->slice) index << ' ' << border;
            index << '\n';
        }
    }
    // Waits for every page and rethrows the error of one that failed to save.
    for (auto& write : writes) write.get();
    // Stream errors stick, so this one test also catches a failed open or an earlier failed write.
    if (!index.flush()) throw std::runtime_error("cannot write the index in " + folder.string());
}

}  // namespace qv::bake
