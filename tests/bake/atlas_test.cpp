/*
 * Packs sprites into pages and checks the layout, the errors and the pixel arithmetic. In the
 * packing test, sprites with their borders must lie within the page and clear of each other, and
 * each group is traced to the pages that hold it. The other tests use small inputs whose results
 * can be worked out by hand.
 */
#include "bake/atlas/atlas.h"

#include <gmock/gmock.h>

namespace qv::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kRed{255, 0, 0, 255};

TEST(Atlas, KeepsSpritesApartAndGroupsTogether) {
    std::vector<Sprite> sprites;
    for (const char* group : {"kit", "level", "quests", "seasons", "store"}) {
        // The remainders vary the sizes without chance: number 5 is 90 + 85 = 175 wide and 60 +
        // 265 = 325 high.
        for (int i = 0; i < 20; ++i) {
            sprites.push_back(
                {fmt::format("{}/{}", group, i), Image(90 + i * 97 % 400, 60 + i * 53 % 400, kRed)});
        }
    }
    const Atlas atlas(sprites, 1.0);

    std::map<std::string, std::set<const Atlas::Page*>> pagesOfGroup;
    std::size_t placed = 0;
    for (const auto& page : atlas.Pages()) {
        std::vector<Rect> taken;
        for (const auto& [sprite, image, rect] : page.placements) {
            constexpr int kBorder = Atlas::kBorder;
            const Rect padded{rect.x - kBorder, rect.y - kBorder, rect.width + 2 * kBorder,
                              rect.height + 2 * kBorder};
            EXPECT_TRUE((Rect{0, 0, Atlas::kPageSize, page.Height()}.Contains(padded))) << sprite->name;
            for (const Rect& other : taken) EXPECT_FALSE(padded.Overlaps(other)) << sprite->name;
            taken.push_back(padded);
            pagesOfGroup[sprite->Group()].insert(&page);
            ++placed;
        }
    }
    // Every page carries one extra sprite, the white one, beside those given.
    EXPECT_EQ(placed, sprites.size() + atlas.Pages().size());
    // The last page holds what was left over, and is saved no higher than that.
    EXPECT_LT(atlas.Pages().back().Height(), Atlas::kPageSize);
    EXPECT_EQ(atlas.Pages().back().Height() % 8, 0);
    EXPECT_EQ(pagesOfGroup["white"].size(), atlas.Pages().size());
    const Atlas::Page* first = atlas.Pages().data();
    for (const char* group : {"kit", "level"}) EXPECT_THAT(pagesOfGroup[group], testing::ElementsAre(first));
    for (const char* group : {"quests", "seasons", "store"}) {
        EXPECT_THAT(pagesOfGroup[group], testing::ElementsAre(testing::Ne(first)));
    }
}

TEST(Atlas, NamesTheSpriteAtFault) {
    // As wide as the page, it leaves no room for its border.
    const std::vector<Sprite> huge{{"kit/huge", Image(Atlas::kPageSize, 1)}};
    EXPECT_THAT([&] { Atlas(huge, 1.0); }, ThrowsMessage<std::runtime_error>(HasSubstr("kit/huge")));

    const auto slice = [](const char* svg) { return MakeSprite("kit/panel", Image(10, 10), svg).slice; };
    EXPECT_EQ(slice("<svg data-slice='1 2 3 4.5'>"), (Slice{1, 2, 3, 4.5}));
    EXPECT_EQ(slice("<svg><g data-slice='1 2 3 4'/>"), Slice{});
    // The first lacks a number; in the second 6 + 6 exceeds the image's 10 pixels.
    for (const char* svg : {"<svg data-slice='1 2 3'>", "<svg data-slice='6 0 6 0'>"}) {
        EXPECT_THAT([&] { slice(svg); }, ThrowsMessage<std::runtime_error>(HasSubstr("kit/panel")));
    }
}

TEST(Image, OutlinesNeverDarken) {
    Image dot(4, 2);
    dot.At(0, 0) = kRed;
    Image half = dot.Shrunk(0.5);
    half.BleedColour();
    Image page(4, 3);
    page.PasteExtruded(half, 1, 1, 1);

    // One red pixel of four gives an alpha of 255 / 4, rounded to 64, with the red undimmed. The
    // clear pixel beside it takes on the red too, and the border repeats both outwards to the
    // corners.
    EXPECT_EQ(page.At(0, 0), (Pixel{255, 0, 0, 64}));
    EXPECT_EQ(page.At(3, 2), (Pixel{255, 0, 0, 0}));
    EXPECT_EQ(Image(5, 3, kRed).Shrunk(0.5).At(2, 1), kRed);
}

}  // namespace
}  // namespace qv::bake
