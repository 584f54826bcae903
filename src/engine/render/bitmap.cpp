/*
 * Turns PNG and JPEG bytes into RGBA pixels, at full or half size, and writes such pixels out as
 * PNG. DecodePicture first reads the size from the header, which rejects foreign or oversized
 * input before a pixel buffer is made. JPEG then goes to a decoder that scales by itself, while
 * PNG goes through an SDL surface and is halved here. The decoded size must agree with the header,
 * because the output buffer and the loops rely on it.
 */
#include "engine/render/bitmap.h"

#include "engine/render/jpeg_picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <mutex>

namespace qv {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Applies to the full size even when half is asked for. At the limit a square picture takes 4 *
// 8192 * 8192 = 268,435,456 bytes.
constexpr int kLongestSide = 8192;

// Big-endian; bytes past the end read as zero.
int ReadNumber(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t number = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        number = number << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    }
    // A four-byte value with its top bit set turns negative here, and ReadPictureSize rejects it
    // with the zero sizes.
    return static_cast<int>(number);
}

// Walks the segments after the two opening bytes until a frame header, which holds the height at
// offset 5 and the width at offset 7. Past the end ReadNumber gives 0, not 0xFF, so a file without
// a frame header ends the loop and yields an empty size.
PixelSize ReadJpegSize(std::string_view bytes) {
    for (std::size_t at = 2; ReadNumber(bytes, at, 1) == 0xFF;) {
        const int marker = ReadNumber(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        if (startsFrame) return {ReadNumber(bytes, at + 7, 2), ReadNumber(bytes, at + 5, 2)};
        // A segment's length counts its own two bytes but not the marker's: with length 16 at
        // offset 2, the next marker is at 2 + 2 + 16 = 20. A repeated 0xFF is padding and is
        // passed one byte at a time.
        at += marker == 0xFF ? 1 : 2 + ReadNumber(bytes, at + 2, 2);
    }
    return {};
}

// The decoders start themselves on first use, but not safely when two threads do it at once.
void StartCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

PixelSize ReadPictureSize(std::string_view bytes) {
    PixelSize size;
    // A PNG has 8 bytes of signature, then 4 of chunk length and 4 of chunk type, so the width
    // starts at 16 and the height at 20.
    if (bytes.starts_with("\x89PNG")) size = {ReadNumber(bytes, 16, 4), ReadNumber(bytes, 20, 4)};
    if (bytes.starts_with("\xFF\xD8")) size = ReadJpegSize(bytes);
    if (size.width <= 0 || size.height <= 0) throw std::runtime_error("not a PNG or JPEG picture");
    if (std::max(size.width, size.height) > kLongestSide)
        throw std::runtime_error("the picture is too large");
    return size;
}

// Rounds up, so 5 becomes 3 and 1 stays 1. DecodeJpeg compares the JPEG decoder's scaled size with
// this, so both must round alike.
PixelSize HalfSize(PixelSize size) {
    return {(size.width + 1) / 2, (size.height + 1) / 2};
}

Bitmap DecodePicture(std::string_view bytes, bool isHalf) {
    const PixelSize size = ReadPictureSize(bytes);
    if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes, isHalf ? HalfSize(size) : size, isHalf);

    StartCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_Load_RW(stream, /*freesrc=*/1), SDL_FreeSurface);
    // PNG comes mostly as RGBA, and otherwise as RGB: both are read as they are, without a copy.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32 &&
        surface->format->format != SDL_PIXELFORMAT_RGB24) {
        // The conversion finishes before reset frees the old surface. If it fails, the null is
        // caught by the next check.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw std::runtime_error(SDL_GetError());
    if (size != PixelSize{surface->w, surface->h}) throw std::runtime_error("the picture's header is wrong");

    Bitmap bitmap{isHalf ? HalfSize(size) : size, {}};
    bitmap.rgba.resize(std::size_t{4} * bitmap.size.width * bitmap.size.height);
    if (!isHalf) {
        SDL_ConvertPixels(size.width, size.height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), 4 * size.width);
        return bitmap;
    }

    // 3 or 4, since the surface is RGB24 or RGBA32 by now.
    const int from = surface->format->BytesPerPixel;
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    // Coordinates past the edge repeat the last row or column: at width 5, output column 2 reads
    // columns 4 and 5, and 5 becomes 4.
    const auto at = [&](int x, int y) {
        return pixels + std::ptrdiff_t{surface->pitch} * std::min(y, size.height - 1) +
               std::ptrdiff_t{from} * std::min(x, size.width - 1);
    };
    std::uint8_t* out = bitmap.rgba.data();
    for (int y = 0; y < bitmap.size.height; ++y) {
        for (int x = 0; x < bitmap.size.width; ++x, out += 4) {
            // Colour is weighed by alpha, so that a transparent neighbour does not darken an edge.
            int sums[4] = {};
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const std::uint8_t* pixel = at(2 * x + dx, 2 * y + dy);
                const int alpha = from == 4 ? pixel[3] : 255;
                for (int c = 0; c < 3; ++c) sums[c] += pixel[c] * alpha;
                sums[3] += alpha;
            }
            // One opaque pixel of red 255 beside three transparent ones sums to 65025 red and 255
            // alpha, which gives red 255 again. Where all four are transparent there is nothing to
            // divide by, and the colour is black.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sums[3] ? sums[c] / sums[3] : 0);
            // Adding 2 rounds to the nearest: 255 / 4 gives 64 instead of 63, and four opaque
            // pixels still give 255.
            out[3] = static_cast<std::uint8_t>((sums[3] + 2) / 4);
        }
    }
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    StartCodecs();
    const auto [width, height] = bitmap.size;
    // The surface borrows the bitmap's pixels and does not free them, so the bitmap must outlast
    // it. Saving only reads them, which is why the const_cast is acceptable.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), width, height, 32,
                                           4 * width, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace qv
