#pragma once

#include <string>

#include "core/records/archive.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace qv {

// How a chapter looks: the picture behind it, and the accent colour of its cells and of the wheel's line.
struct SkinModel {
    // Names the picture that stands in for one that has not been downloaded.
    static constexpr std::string_view kDefaultSpriteName = "bg_default";

    Sprite sprite;
    Color color;
};
using Skin = SkinModel;

// The skin of a chapter whose picture is downloaded. It has no sprite until that has been loaded.
struct ResourceSkinModel : SkinModel {
    int chapterId = 0;
};

// A chapter's skin as its settings give it. Only a picture that is built in gives it a sprite.
struct SkinAssetModel {
    std::string assetName;
    SkinModel constantSkin;

    void Fields(Archive& archive) {
        archive.Field("assetName", assetName);
        archive.Field("color", constantSkin.color);
    }
};

}  // namespace qv
