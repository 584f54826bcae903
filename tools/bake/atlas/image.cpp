/*
 * Loads, saves and reworks RGBA images for the atlas, with libpng doing the file work. Shrunk and
 * BleedColour both blend pixels through WeightedAverage, the first by alpha and area, the second
 * by plain count. PasteExtruded copies a finished image into a larger one.
 */
#include "bake/atlas/image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qv::bake {
namespace {

constexpr int kBleedDistance = 3;

class WeightedAverage {
public:
    void Add(Pixel pixel, double weight) {
        _r += pixel.r * weight;
        _g += pixel.g * weight;
        _b += pixel.b * weight;
        _weight += weight;
    }

    double Weight() const { return _weight; }

    Pixel Colour(double alpha) const {
        // Without any weight there is no colour to divide out, so the result is transparent black.
        if (_weight <= 0) return {};
        const auto byte = [](double value) { return static_cast<std::uint8_t>(std::lround(value)); };
        return {byte(_r / _weight), byte(_g / _weight), byte(_b / _weight), byte(alpha)};
    }

private:
    double _r = 0, _g = 0, _b = 0, _weight = 0;
};

// How much of the pixel at `index` lies between `from` and `to`.
double Coverage(int index, double from, double to) {
    // Pixel 2 in the span 1.5 to 2.25 gives 2.25 - 2 = 0.25. The two must overlap, or the result
    // is negative.
    return std::min(index + 1.0, to) - std::max(index + 0.0, from);
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

Image Image::Load(const std::filesystem::path& png) {
    png_image file{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&file, png.c_str())) {
        // Set between the two calls, so that libpng converts any file to the four bytes of a
        // Pixel.
        file.format = PNG_FORMAT_RGBA;
        Image image(static_cast<int>(file.width), static_cast<int>(file.height));
        if (png_image_finish_read(&file, nullptr, image._pixels.data(), 0, nullptr)) return image;
    }
    throw std::runtime_error(png.string() + ": " + file.message);
}

void Image::Save(const std::filesystem::path& png) const {
    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(_width),
                   .height = static_cast<png_uint_32>(_height),
                   .format = PNG_FORMAT_RGBA,
                   .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&file, png.c_str(), 0, _pixels.data(), 0, nullptr)) {
        throw std::runtime_error(png.string() + ": " + file.message);
    }
}

Image Image::Shrunk(double scale) const {
    Image result(static_cast<int>(std::ceil(_width * scale)), static_cast<int>(std::ceil(_height * scale)));
    // Taken from the rounded size and not from `scale`: 5 pixels at 0.5 become 3, each covering
    // 5/3, so the result spans the whole source.
    const double stepX = static_cast<double>(_width) / result._width;
    const double stepY = static_cast<double>(_height) / result._height;
    for (int y = 0; y < result._height; ++y) {
        for (int x = 0; x < result._width; ++x) {
            // The cap keeps a rounding error from making the loops read past the last column or
            // row.
            const double left = x * stepX, right = std::min<double>(left + stepX, _width);
            const double top = y * stepY, bottom = std::min<double>(top + stepY, _height);
            WeightedAverage average;
            for (int v = static_cast<int>(top); v < bottom; ++v) {
                for (int u = static_cast<int>(left); u < right; ++u) {
                    average.Add(At(u, v), At(u, v).a * Coverage(u, left, right) * Coverage(v, top, bottom));
                }
            }
            // Total weight over area is the mean alpha: an opaque pixel beside a clear one gives
            // 255 / 2, rounded to 128, with the colour of the opaque one alone.
            result.At(x, y) = average.Colour(average.Weight() / (stepX * stepY));
        }
    }
    return result;
}

void Image::BleedColour() {
    std::vector<char> coloured(_pixels.size());
    std::ranges::transform(_pixels, coloured.begin(), [](Pixel pixel) { return pixel.a > 0; });
    for (int pass = 0; pass < kBleedDistance; ++pass) {
        // Each pass reads the mask as it stood before, so colour spreads one pixel a pass in all
        // directions. Reading the live mask would smear it along the scan order.
        const std::vector<char> before = coloured;
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                if (before[y * _width + x]) continue;
                WeightedAverage average;
                for (int v = std::max(y - 1, 0); v <= std::min(y + 1, _height - 1); ++v) {
                    for (int u = std::max(x - 1, 0); u <= std::min(x + 1, _width - 1); ++u) {
                        if (before[v * _width + u]) average.Add(At(u, v), 1);
                    }
                }
                // Alpha stays 0, so the picture looks the same.
                At(x, y) = average.Colour(0);
                coloured[y * _width + x] = static_cast<char>(average.Weight() > 0);
            }
        }
    }
}

void Image::PasteExtruded(const Image& source, int x, int y, int border) {
    // Runs past the source on all sides, and the clamp turns those positions into its nearest edge
    // pixel. The target needs `border` free pixels around the rectangle, as At does not check its
    // range.
    for (int v = -border; v < source._height + border; ++v) {
        for (int u = -border; u < source._width + border; ++u) {
            At(x + u, y + v) =
                source.At(std::clamp(u, 0, source._width - 1), std::clamp(v, 0, source._height - 1));
        }
    }
}

}  // namespace qv::bake
