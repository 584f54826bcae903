#pragma once

#include "core/config/base_config.h"
#include "core/levels/chapter_settings.h"

namespace qv {

// Each chapter's rewards, tutorial levels and skin. A picture that is built in becomes its skin's sprite
// when the skin is first asked for.
class ChapterSettingsConfig : public BaseConfig {
public:
    ChapterSettingsConfig();

    const std::vector<ChapterSettings>& Settings() const { return _file.settings; }

    // The default skin for a chapter that has no picture at hand. An id below 2 counts as 1.
    Skin GetChapterSkin(int chapterId);

    // The name of the chapter's picture if it has to come from a bundle and has not been loaded yet.
    std::optional<std::string> MissingPicture(int chapterId);
    void UpdateResourceSkinImage(int chapterId, Sprite picture);

private:
    struct File {
        SkinAssetModel defaultSkin;
        std::vector<ChapterSettingsModel> settings;
        QV_FIELDS(defaultSkin, settings)
    };

    SkinAssetModel* FindSkinAsset(int chapterId);
    ResourceSkinModel* FindResourceSkin(int chapterId);
    const Skin* FindSkinWithPicture(int chapterId);

    File _file;
    std::vector<ResourceSkinModel> _resourceSkins;
};

}  // namespace qv
