#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <mutex>

namespace qv {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kLongestSide = 8192;

// Big-endian; bytes past the end read as zero.
int ReadNumber(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t number = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        number = number << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    }
    return static_cast<int>(number);
}

PixelSize ReadJpegSize(std::string_view bytes) {
    for (std::size_t at = 2; ReadNumber(bytes, at, 1) == 0xFF;) {
        const int marker = ReadNumber(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        if (startsFrame) return {ReadNumber(bytes, at + 7, 2), ReadNumber(bytes, at + 5, 2)};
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
    if (bytes.starts_with("\x89PNG")) size = {ReadNumber(bytes, 16, 4), ReadNumber(bytes, 20, 4)};
    if (bytes.starts_with("\xFF\xD8")) size = ReadJpegSize(bytes);
    if (size.width <= 0 || size.height <= 0) throw std::runtime_error("not a PNG or JPEG picture");
    if (std::max(size.width, size.height) > kLongestSide)
        throw std::runtime_error("the picture is too large");
    return size;
}

Bitmap DecodePicture(std::string_view bytes) {
    const PixelSize size = ReadPictureSize(bytes);
    StartCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_Load_RW(stream, /*freesrc=*/1), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw std::runtime_error(SDL_GetError());
    if (size != PixelSize{surface->w, surface->h}) throw std::runtime_error("the picture's header is wrong");

    // Rows of four-byte pixels need no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    return {size, {pixels, pixels + std::ptrdiff_t{4} * size.width * size.height}};
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    StartCodecs();
    const auto [width, height] = bitmap.size;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), width, height, 32,
                                           4 * width, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace qv
