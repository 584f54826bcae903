#pragma once

#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace qv {

// A picture as the renderer samples it. It knows its size from the start but is decoded only when
// somebody is going to look at it, and keeps no pixels once the renderer has them.
//
// Below the picture it may have a mask area: white, with an alpha that is written piece by piece.
class Texture {
public:
    // Called on any thread, and again if the renderer loses its copy.
    using Source = std::function<Bitmap()>;

    Texture(std::string name, PixelSize pictureSize, Source source, int maskHeight = 0);

    // PNG or JPEG. Both raise an error when the header cannot be read.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file, int maskHeight = 0);
    static std::shared_ptr<Texture> FromBytes(std::string name, std::string bytes);

    // For the rest of this run, textures start decoding as soon as they are made. A window asks for it.
    static void DecodeEagerly();

    const std::string& Name() const { return _name; }
    PixelSize Size() const { return {_pictureSize.width, _pictureSize.height + _maskHeight}; }
    PixelRect MaskArea() const { return {0, _pictureSize.height, _pictureSize.width, _maskHeight}; }
    Rect UvOf(PixelRect rect) const;

    // `rect` lies in the mask area and `alpha` has one byte for each of its pixels.
    void WriteMask(PixelRect rect, std::span<const std::uint8_t> alpha);

    // --- For the renderer

    // Sets a worker decoding, unless one already is, and tells whether it has finished.
    bool Prepare();

    // Waits if it has to. A picture that cannot be decoded is logged and comes out transparent.
    Bitmap TakePicture();

    // The part of the mask written since the last call, or ever.
    PixelRect TakeMaskChanges(bool isFromStart);
    Bitmap ReadMask(PixelRect rect) const;

private:
    std::string _name;
    PixelSize _pictureSize;
    Source _source;
    std::future<Bitmap> _decoding;

    int _maskHeight;
    std::vector<std::uint8_t> _mask;  // only as many rows as have been written
    PixelRect _maskChanges;
};

}  // namespace qv
