#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/text/text_style.h"

namespace qv {

// One weight of the game's typeface. Lengths are in ems unless they are pixels.
class Font {
public:
    struct Glyph {
        int id = 0;
        int letter = 0;  // the index of the first code point that it stands for
        float advance = 0;
        Vec2 offset;
    };

    struct Raster {
        PixelRect rect;  // from the pen's place on the baseline; y points down
        std::vector<std::uint8_t> alpha;
    };

    // Raises an error when the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    // This run's font of that weight.
    static Font& Of(FontWeight weight);

    float CapHeight() const;
    std::vector<Glyph> Shape(std::u32string_view text) const;

    // `shift` moves the pen right by a fraction of a pixel. The raster has a clear border of one pixel.
    Raster Rasterise(int glyph, float pixelSize, float shift, bool isSlanted);

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
};

}  // namespace qv
