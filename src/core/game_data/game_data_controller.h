/*
 * Declares the service through which the game reads its content. It keeps the level set and
 * vocabulary as members and leaves the screen state and level counts to components on its own
 * node.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/game_data/content_configs.h"
#include "core/game_data/i_game_data.h"

namespace qv {

class GameStatisticComponent;
class IEventDispatcher;
class ILocalizationController;
class IPlayerDataController;
class IResourceManager;
class RemoteConfigComponent;
class SharedDataComponent;
struct LevelCompleteEvent;

// Ready once the remote values are in force and the level set and the active skin's picture are loaded.
class GameDataController final : public BootstrapItem<GameDataController, IGameData> {
public:
    // Turns true after Load has run UpdateSkin's callback; until then the content may be empty or
    // lack its remote values.
    bool IsInitialized() const override { return IsReady(); }
    const ISharedData& SharedData() const override;
    const IGameStatistic& GameStatistic() const override;

    // Refers to the member itself, so a later change to `_levelsConfigs` would show through
    // references already given out.
    const std::vector<Chapter>& ChaptersData() const override { return _levelsConfigs.settings; }
    // The type needs its `qv::` here because the method of the same name hides it inside the
    // class; HintData is alike.
    const std::vector<qv::ChapterSettings>& ChapterSettings() const override;
    const std::vector<qv::HintData>& HintData() const override;
    const Vocabulary& VocabularyData() const override { return _vocabularyConfig.settings; }
    const PlayersStats& GetPlayersStats() const override;

    const FeedbackModel& FeedbackData() const override;
    const RateUsSettingsModel& GetRateUsSettingsData() const override;
    const RewardedWordModel& GetRewardedWordData() const override;

    Skin GetChapterSkin(int chapterId) const override;
    void UpdateSkin(int chapterId, Action callback) override;

private:
    void OnInit(IBootstrapController& controller) override;
    void OnInitializationCompleted() override;
    Routine Load();
    void LoadLevels();
    void OnLevelFinishBegin(const LevelCompleteEvent& event);

    // Null until OnInit adds the components to the node. This class only points to them and does
    // not delete them.
    SharedDataComponent* _sharedDataComponent = nullptr;
    RemoteConfigComponent* _remoteConfigComponent = nullptr;
    GameStatisticComponent* _gameStatisticComponent = nullptr;

    Service<IEventDispatcher> _eventDispatcher;
    Service<ILocalizationController> _localizationController;
    Service<IPlayerDataController> _playerDataController;
    Service<IResourceManager> _resourceManager;

    // Both are filled by LoadLevels, and stay empty if their resource cannot be loaded.
    LevelsConfig _levelsConfigs;
    VocabularyConfig _vocabularyConfig;
};

}  // namespace qv
