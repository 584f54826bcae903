/*
 * Finds the picture for a chapter's card, in a downloaded bundle if it can and otherwise among the
 * built-in resources. The bundle's list of names is loaded at the start if it is cached, or else
 * when a chapter is completed with it cached by then. Until that list has arrived, DownloadedCard
 * finds nothing and the built-in cards serve.
 */
#include "features/explore/explore_component.h"

#include <fmt/format.h>

#include "core/content/content_lines.h"

namespace qv::explore {

namespace {

// The chapters whose cards stand in for a missing one.
constexpr int kCurrentStandIn = 1;
constexpr int kCompletedStandIn = 2;

}  // namespace

ExploreResourceConfig ExploreResourceConfig::Read(std::string_view fileName, std::string_view text) {
    ExploreResourceConfig config;
    for (content::ContentLines lines(fileName, text); lines.Next();)
        config.pictures.emplace(lines.Field("picture"));
    return config;
}

void ExploreComponent::Initialize() {
    // With the list already cached no listener is added, so the load is started from one place
    // only.
    if (_resourceManager->IsAssetCached(kAssetConfigKey)) return Load();
    _eventDispatcher->AddListener(events::kGameLevelFinishBegin, this, &ExploreComponent::OnLevelFinishBegin);
}

void ExploreComponent::OnLevelFinishBegin(const LevelCompleteEvent& event) {
    // The listener stays on until one event meets both conditions, so a bundle that arrives late
    // is picked up at a later chapter's end.
    if (!event.result.isChapterComplete || !_resourceManager->IsAssetCached(kAssetConfigKey)) return;
    _eventDispatcher->RemoveListener(events::kGameLevelFinishBegin, this,
                                     &ExploreComponent::OnLevelFinishBegin);
    Load();
}

void ExploreComponent::Load() {
    _resourceManager->LoadAsset<ExploreResourceConfig>(
        kAssetConfigKey,
        Guard([this](std::optional<ExploreResourceConfig> config) { _resourceConfig = std::move(config); }));
}

Sprite ExploreComponent::GetChapterSprite(int chapterId, bool isCurrent) {
    std::optional<Sprite> card = DownloadedCard(chapterId);
    if (!card) card = BuiltInCard(chapterId);
    // For chapter 7 the order is the downloaded card, then "card_07", then "card_01" if it is the
    // current chapter or "card_02" if not. Should that fail too, the caller gets an empty sprite.
    if (!card) card = BuiltInCard(isCurrent ? kCurrentStandIn : kCompletedStandIn);
    return card.value_or(Sprite());
}

std::optional<Sprite> ExploreComponent::DownloadedCard(int chapterId) {
    const ChapterSettings* settings = FindChapterSettings(_gameData->ChapterSettings(), chapterId);
    if (!_resourceConfig || !settings || !settings->skinAsset) return std::nullopt;
    const std::string name = "explore_" + settings->skinAsset->assetName;
    if (!_resourceConfig->pictures.contains(name)) return std::nullopt;

    // Reading the list opened the bundle, so the answer comes at once, unless the cache has been cleared.
    const auto card = std::make_shared<std::optional<Sprite>>();
    // The callback shares ownership of the result, so an answer that comes after the return still
    // has somewhere valid to write; this call then yields nothing.
    _resourceManager->LoadAsset<Sprite>(name,
                                        [card](std::optional<Sprite> loaded) { *card = std::move(loaded); });
    return *card;
}

std::optional<Sprite> ExploreComponent::BuiltInCard(int chapterId) {
    return _resourceManager->LoadResource<Sprite>(fmt::format("card_{:02}", chapterId));
}

}  // namespace qv::explore
