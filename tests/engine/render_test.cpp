/*
 * Draws small scenes through the engine and reads the pixels back, to check images, blending, text
 * and picture loading. Tests add nodes under the scene root, Shoot runs frames and stores a
 * screenshot, and the probes look up canvas points in that stored shot, so a change to the scene
 * shows up only after another Shoot. The fixture's tests run once per renderer; the BitmapTest
 * cases check decoding without it, and the death test opens a window in a child process.
 */
#include <atomic>
#include <fstream>

#include "engine/canvas/image.h"
#include "engine/canvas/stage.h"
#include "engine/loop/app_local.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::uint32_t kBlack = 0, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Red and green above blue and white.
Bitmap Quarters() {
    Bitmap bitmap{.size = {32, 32}};
    for (int i = 0; i < 32 * 32; ++i) {
        // The first term picks the half by row, the second by column: i = 532 is row 16, column
        // 20, so 532 / 512 * 2 + 20 / 16 = 3, which is white.
        const std::uint32_t rgb = std::array{kRed, kGreen, kBlue, kWhite}[i / 512 * 2 + i % 32 / 16];
        for (const int shift : {16, 8, 0}) bitmap.rgba.push_back(rgb >> shift & 0xFF);
        bitmap.rgba.push_back(255);
    }
    return bitmap;
}

Bitmap HalfQuarters() {
    const test::TemporaryFolder folder;
    SavePng(Quarters(), folder.Path() / "quarters.png");
    std::ifstream file(folder.Path() / "quarters.png", std::ios::binary);
    return DecodePicture(std::string(std::istreambuf_iterator<char>(file), {}), /*isHalf=*/true);
}

// Real pixels, from each of the two renderers.
class RenderTest : public test::EngineTest, public testing::WithParamInterface<const char*> {
protected:
    // The base fixture is already built when this body runs, so the variable reaches just a
    // renderer created later.
    RenderTest() { setenv("SDL_RENDER_DRIVER", GetParam(), 1); }
    ~RenderTest() override { unsetenv("SDL_RENDER_DRIVER"); }

    Node& AddNode(Vec2 size, Vec2 position = {}) {
        return engine->Scene().Root().AddChild("node").Place(anchor::kCenter, position, size);
    }

    Sprite QuartersSprite() {
        // The lambda copies the shared pointer instead of capturing the fixture, so the counter
        // lives as long as the texture that may still decode.
        return Sprite(
            std::make_shared<Texture>("quarters", PixelSize{32, 32}, [decodes = decodes](bool isHalf) {
                ++*decodes;
                return isHalf ? HalfQuarters() : Quarters();
            }));
    }

    void Shoot() {
        RunFrames();
        shot = TakeScreenshot();
    }

    // Maps a canvas point to a window pixel, truncates it and finds its four bytes: in a shot 540
    // wide, pixel (10, 2) starts at byte 4 * (2 * 540 + 10) = 4360. Alpha is dropped, so results
    // compare directly with the colour constants.
    std::uint32_t At(Vec2 point) {
        const Vec2 pixel = engine->GetStage().ToWindow(point);
        const auto* rgba =
            &shot.rgba.at(4uL * (static_cast<int>(pixel.y) * shot.size.width + static_cast<int>(pixel.x)));
        return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    }

    // In reading order.
    std::array<std::uint32_t, 4> Around(Vec2 reach) {
        return {At({-reach.x, reach.y}), At(reach), At(-reach), At({reach.x, -reach.y})};
    }

    // The box around all that is not black, in canvas space.
    Rect Ink() {
        // The inverted infinite box lets the first lit pixel set both corners. If none is lit, the
        // size stays minus infinity and a check on it fails.
        Vec2 low = Vec2::All(INFINITY), high = -low;
        for (int i = 0; i < shot.size.width * shot.size.height; ++i) {
            // Looks at the red byte alone, so white or red counts as ink but pure green or blue
            // does not.
            if (shot.rgba[4uL * i] < 128) continue;
            const auto [row, column] = std::div(i, shot.size.width);
            const Vec2 point = engine->GetStage().ToCanvas({column + 0.5f, row + 0.5f});
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        return {low, high - low};
    }

    std::shared_ptr<std::atomic<int>> decodes = std::make_shared<std::atomic<int>>();
    Bitmap shot;
};

INSTANTIATE_TEST_SUITE_P(, RenderTest, testing::Values("opengl", "software"),
                         [](const auto& info) { return info.param; });

TEST_P(RenderTest, ImagesAreFlippedFittedAndFilled) {
    // Copies both arguments, as the returned function outlives this call. The sweeps start at the
    // top: 0.2 of a turn is 72 degrees, past the top right probe at 45 but short of the next at
    // 135; 0.7 is 252, short of the top left one at 315.
    const auto filled = [](FillMethod method, float amount) {
        return [=](Image& image) { image.SetFillMethod(method).SetFillAmount(amount); };
    };
    // The node is 400 by 200 and the picture square, so Contain draws it 200 by 200 and x = 120
    // falls outside, while Cover scales it to 400 by 400 and crops beyond y = 100. An empty
    // expected array means four black probes.
    const struct {
        const char* name;
        std::function<void(Image&)> setUp;
        std::array<std::uint32_t, 4> expected;
        Vec2 reach{60, 60};
    } cases[] = {
        {"plain", [](Image&) {}, {kRed, kGreen, kBlue, kWhite}},
        {"tinted", [](Image& image) { image.SetColor(Color::Hex(kRed)); }, {kRed, kBlack, kBlack, kRed}},
        {"flip x", [](Image& image) { image.SetFlipX(true); }, {kGreen, kRed, kWhite, kBlue}},
        {"flip y", [](Image& image) { image.SetFlipY(true); }, {kBlue, kWhite, kRed, kGreen}},
        {"contain", [](Image& image) { image.SetFit(ImageFit::Contain); }, {}, {120, 60}},
        {"cover",
         [](Image& image) { image.SetFit(ImageFit::Cover); },
         {kRed, kGreen, kBlue, kWhite},
         {190, 90}},
        {"cover crops", [](Image& image) { image.SetFit(ImageFit::Cover); }, {}, {60, 110}},
        {"outset", [](Image& image) { image.SetOutset(4); }, {kRed, kGreen, kBlue, kWhite}, {250, 125}},
        {"from left", filled(FillMethod::FromLeft, 0.5f), {kRed, kBlack, kBlue, kBlack}},
        {"from top", filled(FillMethod::FromTop, 0.5f), {kRed, kGreen, kBlack, kBlack}},
        {"a fifth", filled(FillMethod::Clockwise, 0.2f), {kBlack, kGreen, kBlack, kBlack}},
        {"most", filled(FillMethod::Clockwise, 0.7f), {kBlack, kGreen, kBlue, kWhite}},
        {"backwards", filled(FillMethod::CounterClockwise, 0.6f), {kRed, kBlack, kBlue, kBlack}},
    };
    for (const auto& [name, setUp, expected, reach] : cases) {
        Node& node = AddNode({400, 200});
        setUp(node.Add<Image>(QuartersSprite()));
        Shoot();
        EXPECT_EQ(Around(reach), expected) << name;
        // Otherwise the next case would be drawn over this one, and its black probes could show
        // old pixels.
        node.Destroy();
    }
}

TEST_P(RenderTest, BlendsAndKeepsSlicedCornersRound) {
    AddNode({900, 900}).Add<Image>(Color::Hex(kBlue));
    AddNode({800, 200}, {0, 300}).Add<Image>("kit/pill", Color::Hex(kGreen));
    AddNode({800, 200}).Add<Image>("kit/rounded", Color::Hex(kRed)).SetBlend(BlendMode::Additive);
    Shoot();
    // The pill's left end has radius 100 around (-300, 300). This probe is 80 away on both axes,
    // about 113 in all, hence outside; the next, at x = -290, is past the curve.
    EXPECT_EQ(At({-380, 380}), kBlue) << "the pill's end is a half circle";
    EXPECT_EQ(At({-290, 392}), kGreen);
    EXPECT_EQ(At({-397, 97}), kBlue);
    // Additive red over blue lights both channels, where normal blending would leave plain red.
    EXPECT_EQ(At({-380, 80}), kRed | kBlue) << "the corner is not stretched";
}

TEST_P(RenderTest, PicturesAreDecodedOnceAndOnlyForAShot) {
    AddNode({400, 400}).Add<Image>(QuartersSprite());
    RunFrames(3);
    EXPECT_EQ(*decodes, 0);
    Shoot();
    Shoot();
    EXPECT_EQ(*decodes, 1);
}

TEST_P(RenderTest, ASmallWindowTakesPicturesAtHalfSizeAndALargerOneWhole) {
    const std::shared_ptr<std::vector<bool>> halves = std::make_shared<std::vector<bool>>();
    const auto texture = std::make_shared<Texture>("quarters", PixelSize{32, 32}, [halves](bool isHalf) {
        halves->push_back(isHalf);
        return isHalf ? HalfQuarters() : Quarters();
    });
    AddNode({400, 400}).Add<Image>(Sprite(texture));
    Texture::ShowPicturesAt(0.5f);
    Shoot();
    EXPECT_THAT(Around({99, 99}), ElementsAre(kRed, kGreen, kBlue, kWhite));
    Texture::ShowPicturesAt(1);
    Shoot();
    Shoot();
    EXPECT_THAT(Around({99, 99}), ElementsAre(kRed, kGreen, kBlue, kWhite));
    // Three shots led to two decodes: one at half size, one whole after the scale changed, none
    // for the repeat.
    EXPECT_THAT(*halves, ElementsAre(true, false));
    EXPECT_EQ(texture->Size(), (PixelSize{32, 32})) << "sizes are the whole picture's";
}

TEST(BitmapTest, HalfAPictureAveragesWithoutDarkeningEdges) {
    // Opaque red beside clear black, over a row that is not even.
    Bitmap bitmap{{3, 1}, {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255}};
    const test::TemporaryFolder folder;
    SavePng(bitmap, folder.Path() / "edge.png");
    std::ifstream file(folder.Path() / "edge.png", std::ios::binary);
    const Bitmap half = DecodePicture(std::string(std::istreambuf_iterator<char>(file), {}), /*isHalf=*/true);
    // Three columns round up to two, and the last, without a partner, keeps its value. The first
    // averages alpha 255 and 0 to 128, but its colour is weighted by alpha and stays 255; a plain
    // mean would darken it to about 128.
    ASSERT_EQ(half.size, (PixelSize{2, 1}));
    EXPECT_THAT(half.rgba, ElementsAre(255, 0, 0, 128, 0, 0, 255, 255));
}

TEST(BitmapTest, AJpegIsDecodedAtHalfSizeByItsOwnScalingAndRefusedWhenDamaged) {
    std::ifstream file(DefaultAssetFolder() / "pictures/card_01.jpg", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    const PixelSize size = ReadPictureSize(bytes);
    const Bitmap whole = DecodePicture(bytes), half = DecodePicture(bytes, /*isHalf=*/true);
    ASSERT_EQ(whole.size, size);
    ASSERT_EQ(half.size, HalfSize(size));
    // The same picture: each half-size pixel is near the mean of its four.
    const auto mean = [&](int x, int y, int c) {
        int sum = 0;
        for (const int dy : {0, 1}) {
            for (const int dx : {0, 1}) sum += whole.rgba[4uL * ((2 * y + dy) * size.width + 2 * x + dx) + c];
        }
        return sum / 4;
    };
    double difference = 0;
    for (int y = 0; y < half.size.height; ++y) {
        for (int x = 0; x < half.size.width; ++x) {
            for (int c = 0; c < 3; ++c)
                difference += std::abs(half.rgba[4uL * (y * half.size.width + x) + c] - mean(x, y, c));
            EXPECT_EQ(half.rgba[4uL * (y * half.size.width + x) + 3], 255);
        }
    }
    EXPECT_LT(difference / (3.0 * half.size.width * half.size.height), 4);

    // A header that it cannot read: the frame claims samples of twelve bits.
    std::string damaged = bytes;
    // FF C0 is the JPEG marker of a baseline frame. Two marker bytes and two length bytes come
    // before the sample precision, hence offset 4; height and width follow untouched, so the size
    // can still be read.
    const std::size_t frame = damaged.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    damaged[frame + 4] = 12;
    EXPECT_EQ(ReadPictureSize(damaged), size);
    EXPECT_THAT([&] { DecodePicture(damaged); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("12")));
}

TEST_P(RenderTest, LoadsPicturesAndNamesWhatIsMissingOrBroken) {
    const test::TemporaryFolder folder;
    const auto file = folder.Path() / "quarters.png";
    SavePng(Quarters(), file);
    Image& image = AddNode({400, 400}).Add<Image>(Sprite::FromFile(file));
    Shoot();
    EXPECT_THAT(Around({99, 99}), ElementsAre(kRed, kGreen, kBlue, kWhite));

    image.SetSprite(Sprite::FromFile("pictures/card_01.jpg"));
    Shoot();
    EXPECT_NE(At({}), kBlack);

    // The first 30 bytes of a PNG hold the signature, width and height but no pixel data, so the
    // size is there while decoding has to fail.
    std::string header(30, '\0');
    std::ifstream(file).read(header.data(), std::ssize(header));
    image.SetSprite(Sprite::FromBytes("cut short", header));
    Shoot();
    EXPECT_EQ(At({}), kBlack);

    // Bytes that are no picture give an empty sprite at once, whereas an unknown sprite name is
    // drawn white. Each of the three failures logs one error, in this order.
    EXPECT_FALSE(Sprite::FromBytes("a web page", "<html>"));
    image.SetSprite("kit/unicorn");
    Shoot();
    EXPECT_EQ(At({}), kWhite);
    EXPECT_THAT(errors.Take(),
                ElementsAre(HasSubstr("cut short"), HasSubstr("a web page"), HasSubstr("kit/unicorn")));
}

TEST_P(RenderTest, CapitalsAreCentredAtAnyDensityAndShareTheCellsDrawCall) {
    AddNode({176, 176}).Add<Image>("level/cell_filled", Color::Black());
    AddNode({176, 176}).Add<Text>("Н", TextStyle{.size = 100});
    for (const Vec2 window : {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{701, 1001}}) {
        engine->GetStage().SetWindowSize(window);
        Shoot();
        EXPECT_LT(Ink().Center().Length(), 2.5f) << window.x;
        EXPECT_NEAR(Ink().size.y, 71, 3) << window.x;
        EXPECT_EQ(engine->GetStage().GetDrawList().batches.size(), 1u);
    }
}

TEST_P(RenderTest, TextSurvivesAFullGlyphAtlas) {
    AddNode({900, 200}).Add<Text>("Quillvane Перо");
    Shoot();
    const Bitmap before = shot;

    // Lies far off the canvas, so it crowds the atlas with 26 large letters at each of 20 sizes
    // without touching the picture.
    Text& hog = AddNode({10, 10}, {0, 5000}).Add<Text>("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (float size = 400; size < 440; size += 2) {
        hog.SetFontSize(size);
        Shoot();
        ASSERT_TRUE(shot.rgba == before.rgba) << size;
    }
    // Without this check the test would also pass with an atlas that never ran full.
    EXPECT_GE(AppLocal<GlyphAtlas>().Generation(), 3);
}

TEST(WindowDeathTest, WithoutADisplayRaisesOneClearError) {
    const auto open = [] {
        // Runs in the child process, so the parent keeps its environment. Exit code 1 stands for
        // an error that was caught, 0 for a window that opened.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
        std::exit(log::Catching("Window", [] { const Window window({}); }) ? 0 : 1);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(open(), testing::ExitedWithCode(1), "no display");
}

}  // namespace
}  // namespace qv
