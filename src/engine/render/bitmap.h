#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace qv {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Measured from the top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// Pixels in memory: rows from the top, four bytes each, alpha not multiplied in.
struct Bitmap {
    PixelSize size;
    std::vector<std::uint8_t> rgba;
};

// These take the bytes of a PNG or JPEG file, raise an error for anything else and are safe from any
// thread. The first reads only the header.
PixelSize ReadPictureSize(std::string_view bytes);
// At half size each pixel is the mean of four, and an odd side rounds up.
Bitmap DecodePicture(std::string_view bytes, bool isHalf = false);
PixelSize HalfSize(PixelSize size);

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace qv
