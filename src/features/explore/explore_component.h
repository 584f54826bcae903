#pragma once

#include <set>

#include "core/components/base_behaviour.h"
#include "core/events/i_event_dispatcher.h"
#include "core/events/level_events.h"
#include "core/features/explore/i_explore_controller.h"
#include "core/game_data/i_game_data.h"
#include "core/registry/services.h"
#include "core/resources/i_resource_manager.h"

namespace qv::explore {

// The names of the card pictures in its bundle, one a line: "explore_" and the name of a chapter's skin.
struct ExploreResourceConfig {
    static ExploreResourceConfig Read(std::string_view fileName, std::string_view text);

    std::set<std::string> pictures;
};

// Supplies the chapters' cards. Those that ship with the game serve until a bundle brings others. It keeps
// no picture: each lives for as long as the caller holds it.
class ExploreComponent final : public BaseBehaviour, public IInitializable, public IExploreController {
public:
    static constexpr const char* kAssetConfigKey = "explore_res_config";

    void Initialize() override;
    Sprite GetChapterSprite(int chapterId, bool isCurrent) override;

private:
    void OnLevelFinishBegin(const LevelCompleteEvent& event);
    void Load();
    std::optional<Sprite> DownloadedCard(int chapterId);
    std::optional<Sprite> BuiltInCard(int chapterId);

    std::optional<ExploreResourceConfig> _resourceConfig;
    Service<IGameData> _gameData;
    Service<IResourceManager> _resourceManager;
    Service<IEventDispatcher> _eventDispatcher;
};

}  // namespace qv::explore
