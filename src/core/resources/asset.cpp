/*
 * Makes a sprite from the picture's header and leaves decoding to a callback, whose copy of the
 * AssetBytes keeps the bytes valid until then.
 */
#include "core/resources/asset.h"

#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace qv {

Sprite AssetFormat<Sprite>::Read(const AssetBytes& bytes) {
    return Sprite(std::make_shared<Texture>(bytes.name, ReadPictureSize(bytes.view), [bytes](bool isHalf) {
        return DecodePicture(bytes.view, isHalf);
    }));
}

void detail::LogUnreadableAsset(std::string_view name, const std::exception& error) {
    log::Error("ResourceManager | unreadable asset | {} | {}", name, error.what());
}

}  // namespace qv
