/*
 * Picks a chapter's skin by trying the downloaded picture, then the built-in file, and last the
 * default skin. Downloaded sprites live in `_resourceSkins`, while built-in and default ones are
 * kept in the skins of `_file` itself, so a lookup may change the configuration. MissingPicture
 * uses the same search to tell which picture is still to be loaded, and UpdateResourceSkinImage
 * stores it once it has come.
 */
#include "core/game_data/chapter_settings_config.h"

#include <algorithm>

#include "core/resources/asset.h"
#include "platform/platform.h"
#include "platform/resources.h"

namespace qv {

namespace {

const Skin& WithBuiltInPicture(SkinAssetModel& asset) {
    Skin& skin = asset.constantSkin;
    if (skin.sprite) return skin;
    const std::string file = AssetFormat<Sprite>::FileOf(asset.assetName);
    // A missing file leaves the sprite empty, so the next call looks for it again.
    if (Platform::Current().GetResources().Exists(file)) skin.sprite = Sprite::FromFile(file);
    return skin;
}

const Skin& WithDefaultPicture(SkinAssetModel& asset) {
    Skin& skin = asset.constantSkin;
    if (skin.sprite) return skin;
    auto bytes = Platform::Current().GetResources().TryRead(AssetFormat<Sprite>::FileOf(asset.assetName));
    if (bytes) skin.sprite = Sprite::FromBytes(std::string(Skin::kDefaultSpriteName), std::move(*bytes));
    return skin;
}

}  // namespace

ChapterSettingsConfig::ChapterSettingsConfig() : _file(LoadConfigFile<File>("chapter_settings")) {
    for (const ChapterSettings& row : _file.settings) {
        // Only the colour is copied. The sprite stays empty until UpdateResourceSkinImage fills
        // it, and a row without a skin asset gets no entry.
        if (row.skinAsset)
            _resourceSkins.push_back({{.color = row.skinAsset->constantSkin.color}, row.chapterId});
    }
}

Skin ChapterSettingsConfig::GetChapterSkin(int chapterId) {
    const Skin* skin = FindSkinWithPicture(std::max(chapterId, 1));
    return skin ? *skin : WithDefaultPicture(_file.defaultSkin);
}

std::optional<std::string> ChapterSettingsConfig::MissingPicture(int chapterId) {
    const SkinAssetModel* asset = FindSkinAsset(chapterId);
    if (!asset || FindSkinWithPicture(chapterId)) return std::nullopt;
    return asset->assetName;
}

void ChapterSettingsConfig::UpdateResourceSkinImage(int chapterId, Sprite picture) {
    // A picture for a chapter without an entry is dropped.
    if (ResourceSkinModel* skin = FindResourceSkin(chapterId)) skin->sprite = std::move(picture);
}

SkinAssetModel* ChapterSettingsConfig::FindSkinAsset(int chapterId) {
    const auto row = std::ranges::find(_file.settings, chapterId, &ChapterSettings::chapterId);
    return row != _file.settings.end() && row->skinAsset ? &*row->skinAsset : nullptr;
}

ResourceSkinModel* ChapterSettingsConfig::FindResourceSkin(int chapterId) {
    const auto skin = std::ranges::find(_resourceSkins, chapterId, &ResourceSkinModel::chapterId);
    return skin == _resourceSkins.end() ? nullptr : &*skin;
}

const Skin* ChapterSettingsConfig::FindSkinWithPicture(int chapterId) {
    SkinAssetModel* asset = FindSkinAsset(chapterId);
    if (!asset) return nullptr;
    // `downloaded` needs no null check: the constructor made an entry for each row with a skin
    // asset, and FindSkinAsset has just found one.
    if (const Skin* downloaded = FindResourceSkin(chapterId); downloaded->sprite) return downloaded;
    const Skin& builtIn = WithBuiltInPicture(*asset);
    return builtIn.sprite ? &builtIn : nullptr;
}

}  // namespace qv
