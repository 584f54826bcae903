/*
 * Finds or loads the picture behind a Sprite and tells where its pixels are. A sprite refers to an
 * atlas entry or owns a share of a standalone texture; the accessors look at the texture first,
 * then the entry, and fall back to empty values. Loading errors are logged here and become an
 * empty sprite, so callers need not catch them.
 */
#include "engine/render/sprite.h"

#include "engine/base/log.h"
#include "engine/loop/app_local.h"
#include "engine/loop/engine.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"

namespace qv {

namespace {

// The files that are being shown, so that a picture used twice is decoded once.
struct OpenPictures {
    // Weak, so that a picture is released with its last user; its key stays and is filled again on
    // the next load.
    std::map<std::filesystem::path, std::weak_ptr<Texture>> byFile;
};

}  // namespace

Sprite Sprite::Named(std::string_view name) {
    Sprite sprite;
    sprite._entry = AppLocal<SpriteAtlas>().Find(name);
    if (!sprite) log::Error("Missing sprite: {}", name);
    return sprite;
}

bool Sprite::Exists(std::string_view name) {
    return AppLocal<SpriteAtlas>().Find(name) != nullptr;
}

Sprite Sprite::FromFile(const std::filesystem::path& file) {
    const auto path = Engine::Current().AssetFolder() / file;
    // A reference into the map, so the assignment below updates the entry. If loading throws, the
    // entry stays empty and the next call tries again.
    auto& open = AppLocal<OpenPictures>().byFile[path];
    try {
        auto picture = open.lock();
        if (!picture) open = picture = Texture::FromFile(path);
        return Sprite(std::move(picture));
    } catch (const std::exception& error) {
        log::Error("Cannot load the picture {}: {}", file.string(), error.what());
        return {};
    }
}

Sprite Sprite::FromBytes(std::string name, std::string bytes) {
    try {
        // The name is copied, not moved, because the error message below still needs it.
        return Sprite(Texture::FromBytes(name, std::move(bytes)));
    } catch (const std::exception& error) {
        log::Error("Cannot load the picture {}: {}", name, error.what());
        return {};
    }
}

std::string_view Sprite::Name() const {
    if (_picture) return _picture->Name();
    return _entry ? _entry->name : std::string_view();
}

Vec2 Sprite::Size() const {
    if (!_picture) return _entry ? _entry->size : Vec2{};
    const auto [width, height] = _picture->Size();
    return {static_cast<float>(width), static_cast<float>(height)};
}

Edges Sprite::Slice() const {
    return _entry ? _entry->slice : Edges{};
}

TextureRegion Sprite::Region(float pixelsPerUnit) const {
    // The region refers to this sprite's own _picture without sharing it, so it must not outlive
    // the sprite.
    if (_picture) return {_picture, {{0, 0}, {1, 1}}};
    auto& atlas = AppLocal<SpriteAtlas>();
    return atlas.Region(_entry ? *_entry : atlas.White(), pixelsPerUnit);
}

}  // namespace qv
