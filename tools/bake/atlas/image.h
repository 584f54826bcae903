#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qv::bake {

// Straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

class Image {
public:
    Image(int width, int height, Pixel fill = {});

    // Both throw std::runtime_error, naming the file.
    static Image Load(const std::filesystem::path& png);
    void Save(const std::filesystem::path& png) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }

    // Averages by area, weighting colour by alpha. Sizes round up.
    Image Shrunk(double scale) const;

    // Gives transparent pixels near visible ones their colour, or linear filtering would mix black
    // into every outline.
    void BleedColour();

    // Copies `source` to (x, y) and repeats its edge pixels `border` times all round.
    void PasteExtruded(const Image& source, int x, int y, int border);

private:
    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

}  // namespace qv::bake
