/*
 * Decodes pictures on worker threads and hands their pixels over once, along with an alpha mask
 * kept below the picture. Prepare runs the stored source function on a worker and keeps a future;
 * TakePicture empties that future, so a later Prepare decodes afresh. A shared policy, set through
 * DecodeEagerly and ShowPicturesAt, decides whether decoding starts in the constructor and whether
 * it may give half the size. Mask writes gather in one rectangle until TakeMaskChanges hands it
 * over for ReadMask to turn into pixels.
 */
#include "engine/render/texture.h"

#include <SDL_thread.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/loop/app_local.h"
#include "engine/loop/engine.h"

namespace qv {

namespace {

// Room for whatever a JPEG may put before its size.
constexpr std::uintmax_t kHeaderBytes = 128 * 1024;

struct DecodePolicy {
    bool isEager = false;
    bool isHalf = false;
};

std::string ReadBytes(const std::filesystem::path& file, std::uintmax_t limit = UINTMAX_MAX) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot open " + file.string());
    std::string bytes(std::min(limit, file_size(file)), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

// The smallest rectangle around both, so it may cover pixels that neither had: 10 by 10 at (0, 0)
// with 10 by 10 at (20, 5) gives 30 by 15 at (0, 0). An empty first rectangle must not count, or
// its corner would stretch the result.
PixelRect Union(PixelRect a, PixelRect b) {
    if (a.IsEmpty()) return b;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Texture::Texture(std::string name, PixelSize pictureSize, Source source, Scaling scaling, int maskHeight)
    : _name(std::move(name)),
      _pictureSize(pictureSize),
      _source(std::move(source)),
      _scaling(maskHeight > 0 ? Scaling::Fixed : scaling),
      _maskHeight(maskHeight) {
    if (AppLocal<DecodePolicy>().isEager) Prepare();
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file, Scaling scaling,
                                           int maskHeight) {
    // The path is captured by value and the file is read anew for each decoding, so it has to stay
    // in place while the texture is in use.
    const auto decode = [file](bool isHalf) { return DecodePicture(ReadBytes(file), isHalf); };
    return std::make_shared<Texture>(file.filename().string(), ReadPictureSize(ReadBytes(file, kHeaderBytes)),
                                     decode, scaling, maskHeight);
}

std::shared_ptr<Texture> Texture::FromBytes(std::string name, std::string bytes) {
    const auto shared = std::make_shared<const std::string>(std::move(bytes));
    return std::make_shared<Texture>(std::move(name), ReadPictureSize(*shared),
                                     [shared](bool isHalf) { return DecodePicture(*shared, isHalf); });
}

void Texture::DecodeEagerly() {
    AppLocal<DecodePolicy>().isEager = true;
}

void Texture::ShowPicturesAt(float pixelsPerUnit) {
    AppLocal<DecodePolicy>().isHalf = pixelsPerUnit <= kHalfDensityLimit;
}

bool Texture::IsHalf() const {
    return _scaling == Scaling::WithWindow && AppLocal<DecodePolicy>().isHalf;
}

Rect Texture::UvOf(PixelRect rect) const {
    const auto toUv = [size = Size()](int x, int y) {
        return Vec2{static_cast<float>(x) / size.width, static_cast<float>(y) / size.height};
    };
    return {toUv(rect.x, rect.y), toUv(rect.width, rect.height)};
}

void Texture::WriteMask(PixelRect rect, std::span<const std::uint8_t> alpha) {
    // Rows count from the top of the mask area: below a picture 50 wide and 100 high, a rectangle
    // at y 110 that is 5 high starts at row 10 and needs 15 * 50 = 750 bytes. Rows that were
    // skipped are filled with zero, which is transparent.
    const std::size_t stride = _pictureSize.width, top = rect.y - _pictureSize.height;
    _mask.resize(std::max(_mask.size(), (top + rect.height) * stride));
    for (std::size_t row = 0; row < static_cast<std::size_t>(rect.height); ++row) {
        std::ranges::copy(alpha.subspan(row * rect.width, rect.width), &_mask[(top + row) * stride + rect.x]);
    }
    _maskChanges = Union(_maskChanges, rect);
}

bool Texture::Prepare() {
    // When the wanted size changes, the future is replaced; the older task still runs to its end,
    // but its bitmap is dropped.
    if (!_decoding.valid() || _isDecodingHalf != IsHalf()) {
        _isDecodingHalf = IsHalf();
        // The task holds its own copy of the source, so the worker does not touch the texture,
        // which may be gone by then.
        const auto task = std::make_shared<std::packaged_task<Bitmap()>>(std::bind(_source, _isDecodingHalf));
        _decoding = task->get_future();
        Engine::Current().GetWorkers().Run([task] {
            (*task)();
            SDL_TLSCleanup();  // SDL frees its error text only for threads that it started
        });
    }
    return _decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Texture::Picture Texture::TakePicture() {
    Picture picture{{}, _decoding.valid() ? _isDecodingHalf : IsHalf()};
    const PixelSize size = picture.isHalf ? HalfSize(_pictureSize) : _pictureSize;
    try {
        picture.bitmap = _decoding.valid() ? _decoding.get() : _source(picture.isHalf);
        // The file may have been replaced since its header was read. Throwing here leads to the
        // transparent bitmap of the expected size below.
        if (picture.bitmap.size != size) throw std::runtime_error("its size has changed");
    } catch (const std::exception& error) {
        log::Error("Cannot decode the picture {}: {}", _name, error.what());
        picture.bitmap = {size, std::vector<std::uint8_t>(4uL * size.width * size.height)};
    }
    return picture;
}

PixelRect Texture::TakeMaskChanges(bool isFromStart) {
    const PixelRect changes = std::exchange(_maskChanges, {});
    if (!isFromStart) return changes;
    return {0, _pictureSize.height, _pictureSize.width, static_cast<int>(_mask.size()) / _pictureSize.width};
}

Bitmap Texture::ReadMask(PixelRect rect) const {
    Bitmap bitmap{{rect.width, rect.height}, std::vector<std::uint8_t>(4uL * rect.width * rect.height, 255)};
    std::uint8_t* pixel = bitmap.rgba.data();
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        // The mask holds just the rows written so far, so the rectangle must not reach below them.
        const std::uint8_t* row = &_mask[(y - _pictureSize.height) * _pictureSize.width + rect.x];
        for (int x = 0; x < rect.width; ++x, pixel += 4) pixel[3] = row[x];
    }
    return bitmap;
}

}  // namespace qv
