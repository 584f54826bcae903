#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace qv {

class Texture;
struct AtlasEntry;

struct TextureRegion {
    const std::shared_ptr<Texture>& texture;
    Rect uv;
};

// A picture to show: one of the atlas, or one that stands alone. Cheap to copy. An empty sprite draws
// plain white.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> picture) : _picture(std::move(picture)) {}

    // "kit/window". A name that the atlas lacks is logged as an error and gives an empty sprite.
    static Sprite Named(std::string_view name);
    static bool Exists(std::string_view name);

    // A PNG or JPEG, at one canvas unit to a pixel; a relative path starts in the asset folder. What
    // cannot be read is logged as an error and gives an empty sprite.
    static Sprite FromFile(const std::filesystem::path& file);
    static Sprite FromBytes(std::string name, std::string bytes);

    explicit operator bool() const { return _entry || _picture; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const;

    // In canvas units.
    Vec2 Size() const;
    Edges Slice() const;

    // Where its pixels are in a window of that density. Good for the current frame only.
    TextureRegion Region(float pixelsPerUnit) const;

private:
    const AtlasEntry* _entry = nullptr;
    std::shared_ptr<Texture> _picture;
};

}  // namespace qv
