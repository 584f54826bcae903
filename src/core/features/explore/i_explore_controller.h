#pragma once

#include "engine/render/sprite.h"

namespace qv {

class IExploreController {
public:
    virtual ~IExploreController() = default;

    // The picture for a chapter's card. `isCurrent` picks the stand-in for a chapter that has none.
    virtual Sprite GetChapterSprite(int chapterId, bool isCurrent) = 0;
};

}  // namespace qv
