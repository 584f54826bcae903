/*
 * Shapes text with HarfBuzz and draws single glyphs with FreeType, both from the same font file.
 * Shape gives glyph ids with advances and offsets in ems, so its result does not depend on a pixel
 * size; Rasterise takes a glyph id and a size in pixels and gives a bitmap with its place. Both
 * change state kept in Faces, the shaping buffer and the current outline size, so calls on one
 * font must not overlap.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>

#include <array>

#include "engine/loop/app_local.h"
#include "engine/loop/engine.h"

namespace qv {

namespace {

// Indexed by the FontWeight value, so the order must match the enum's.
constexpr std::array<const char*, 3> kFontFiles = {"medium.ttf", "bold.ttf", "extrabold.ttf"};
constexpr int kUnitsPerEm = 4096;
// FreeType matrices are 16.16 fixed point: 0x3400 / 0x10000 is about 0.2, so a point 10 pixels
// above the baseline moves 2 pixels to the right.
constexpr FT_Matrix kSlant{.xx = 0x10000, .xy = 0x3400, .yx = 0, .yy = 0x10000};

// In ems: a slanted letter leans about its middle, not into its neighbour.
constexpr float kSlantSetBack = 0.06f;

struct FontSet {
    std::array<std::unique_ptr<Font>, kFontFiles.size()> byWeight;
};

float ToEms(hb_position_t units) {
    return static_cast<float>(units) / kUnitsPerEm;
}

// The typeface would otherwise draw "->" as an arrow, and a caret could not stand inside "fi".
constexpr hb_feature_t Without(hb_tag_t feature) {
    return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}
constexpr std::array kFeatures = {Without(HB_TAG('l', 'i', 'g', 'a')), Without(HB_TAG('c', 'a', 'l', 't'))};

}  // namespace

struct Font::Faces {
    ~Faces() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        // Also closes the face, which belongs to the library.
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_F26Dot6 outlineSize = 0;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    float capHeight = 0;
};

Font::Font(const std::filesystem::path& file) : _faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&_faces->library) ||
        FT_New_Face(_faces->library, file.c_str(), 0, &_faces->outlines)) {
        throw std::runtime_error("cannot open the font " + file.string());
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    _faces->shaper = hb_font_create(face);
    // The shaper holds its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    // One em is 4096 shaper units, so ToEms turns 2048 into 0.5.
    hb_font_set_scale(_faces->shaper, kUnitsPerEm, kUnitsPerEm);

    hb_position_t capHeight = 0;
    hb_ot_metrics_get_position_with_fallback(_faces->shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    _faces->capHeight = ToEms(capHeight);
}

Font::~Font() = default;

Font& Font::Of(FontWeight weight) {
    const auto index = static_cast<std::size_t>(weight);
    auto& font = AppLocal<FontSet>().byWeight[index];
    if (!font) font = std::make_unique<Font>(Engine::Current().AssetFolder() / "fonts" / kFontFiles[index]);
    return *font;
}

float Font::CapHeight() const {
    return _faces->capHeight;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view text) const {
    hb_buffer_t* buffer = _faces->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));  // not the desktop's
    // Fills in only what is still unset, here the script, so direction and language must be set
    // before it.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_faces->shaper, buffer, kFeatures.data(), kFeatures.size());

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Glyph> glyphs(hb_buffer_get_length(buffer));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = {.id = static_cast<int>(infos[i].codepoint),
                     .letter = static_cast<int>(infos[i].cluster),
                     .advance = ToEms(places[i].x_advance),
                     .offset = {ToEms(places[i].x_offset), ToEms(places[i].y_offset)}};
    }
    return glyphs;
}

Font::Raster Font::Rasterise(int glyph, float pixelSize, float shift, bool isSlanted) {
    FT_Face face = _faces->outlines;
    // In 26.6 fixed point, 12.5 pixels become 800. At 72 dots per inch a point is a pixel.
    const FT_F26Dot6 size = std::lround(pixelSize * 64);
    if (std::exchange(_faces->outlineSize, size) != size) FT_Set_Char_Size(face, 0, size, 72, 72);

    // Light hinting sharpens level strokes and leaves the widths alone.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return {};
    FT_GlyphSlot slot = face->glyph;
    if (isSlanted) {
        FT_Outline_Transform(&slot->outline, &kSlant);
        shift -= pixelSize * kSlantSetBack;
    }
    FT_Outline_Translate(&slot->outline, std::lround(shift * 64), 0);
    // A space has no outline points and gives an empty raster.
    if (slot->outline.n_points == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

    const int width = static_cast<int>(slot->bitmap.width), height = static_cast<int>(slot->bitmap.rows);
    // One empty pixel is kept on each side, and y is turned to point down. A 5 by 7 bitmap with
    // left 1 and top 7 gives the rectangle 0, -8, 7, 9, and its first row starts at index 1 * 7 +
    // 1 = 8.
    Raster raster{.rect = {slot->bitmap_left - 1, -slot->bitmap_top - 1, width + 2, height + 2}};
    raster.alpha.resize(static_cast<std::size_t>(raster.rect.width) * raster.rect.height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(slot->bitmap.buffer + std::ptrdiff_t{row} * slot->bitmap.pitch, width,
                    &raster.alpha[(row + 1) * raster.rect.width + 1]);
    }
    return raster;
}

}  // namespace qv
