#pragma once

#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace qv {

// Below this many pixels a unit, sprites and pictures come at half their size. A little enlarging looks
// better than shrinking to nearly half without mipmaps.
inline constexpr float kHalfDensityLimit = 0.55f;

// A picture as the renderer samples it. It knows its size from the start but is decoded only when
// somebody is going to look at it, and keeps no pixels once the renderer has them.
//
// A picture that scales with the window is decoded at half its size while the window is small enough to
// show no more than that; pages of sprites come at their own densities and stay as they are. Sizes and
// texture coordinates are always those of the whole picture.
//
// Below the picture it may have a mask area: white, with an alpha that is written piece by piece.
class Texture {
public:
    // Called on any thread, and again if the renderer loses its copy or needs another size.
    using Source = std::function<Bitmap(bool isHalf)>;

    enum class Scaling { WithWindow, Fixed };

    struct Picture {
        Bitmap bitmap;
        bool isHalf = false;
    };

    Texture(std::string name, PixelSize pictureSize, Source source, Scaling scaling = Scaling::WithWindow,
            int maskHeight = 0);

    // PNG or JPEG. Both raise an error when the header cannot be read.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file,
                                             Scaling scaling = Scaling::WithWindow, int maskHeight = 0);
    static std::shared_ptr<Texture> FromBytes(std::string name, std::string bytes);

    // For the rest of this run, textures start decoding as soon as they are made. A window asks for it.
    static void DecodeEagerly();

    // A window tells how large it shows a unit of the canvas; until then pictures come whole.
    static void ShowPicturesAt(float pixelsPerUnit);

    const std::string& Name() const { return _name; }
    PixelSize Size() const { return {_pictureSize.width, _pictureSize.height + _maskHeight}; }
    PixelRect MaskArea() const { return {0, _pictureSize.height, _pictureSize.width, _maskHeight}; }
    Rect UvOf(PixelRect rect) const;

    // `rect` lies in the mask area and `alpha` has one byte for each of its pixels.
    void WriteMask(PixelRect rect, std::span<const std::uint8_t> alpha);

    // --- For the renderer

    // Whether a decoding begun now would give half the picture.
    bool IsHalf() const;

    // Sets a worker decoding at the size that is wanted now, unless one already is, and tells whether it
    // has finished.
    bool Prepare();

    // Waits if it has to. A picture that cannot be decoded is logged and comes out transparent.
    Picture TakePicture();

    // The part of the mask written since the last call, or ever.
    PixelRect TakeMaskChanges(bool isFromStart);
    Bitmap ReadMask(PixelRect rect) const;

private:
    std::string _name;
    PixelSize _pictureSize;
    Source _source;
    Scaling _scaling;
    std::future<Bitmap> _decoding;
    bool _isDecodingHalf = false;

    int _maskHeight;
    std::vector<std::uint8_t> _mask;  // only as many rows as have been written
    PixelRect _maskChanges;
};

}  // namespace qv
