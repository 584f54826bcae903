#pragma once

#include "core/ads/execute_status.h"
#include "core/components/base_behaviour.h"
#include "core/features/minigames/i_minigames_controller.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/main_scene_context.h"
#include "features/minigames/minigames_config.h"

namespace qv {
class IAnalyticsManager;
class IEventDispatcher;
class IGameData;
class ILocalizationController;
class IPlayerDataController;
struct DialogEvent;
}  // namespace qv

namespace qv::minigames {

struct MinigameProgressModel {
    int minigameId = 0;
    int startLevel = 0;  // the level before which it was offered
    ExecuteStatus status = ExecuteStatus::Undefined;
    QV_FIELDS(minigameId, startLevel, status)
};

// Decides when a minigame is offered and which, and pays for the tasks that were solved. Starting a
// minigame uses it up, however it ends; declining one does not.
class MinigamesComponent final : public BaseBehaviour, public IInitializable, public IMinigamesController {
public:
    struct Data {
        static constexpr std::string_view kKey =
            "modules.game.features.minigames.controllers.MinigamesComponent+Data";

        int gamePlayed = 0;
        std::optional<MinigameProgressModel> currentProgress;  // of the one started last
        QV_FIELDS(gamePlayed, currentProgress)
    };

    void Initialize() override;

    const MinigamesSettings& Settings() const override;
    const Minigame* ActiveMinigame() const override { return _activeMinigame ? &*_activeMinigame : nullptr; }
    bool IsEnableNow() const override;
    const Minigame* GetNextMinigameData() const override;

    const QVMinigamesModel* content = &Config<MinigamesConfig>().Settings();

private:
    void AwaitScene();
    void AwaitScreen();
    int OfferLevel() const;
    const Minigame* FindUnplayed() const;
    void SetStatus(ExecuteStatus status);

    void OnDialogShow(const DialogEvent& event);
    void OnMinigameStart(const Minigame& minigame);
    void OnMinigameCanceled();
    void OnMinigameResults(const Minigame& minigame, const std::vector<MinigameTaskResult>& results);

    Service<IAnalyticsManager> _analytics;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IGameData> _gameData;
    Service<ILocalizationController> _localization;
    Service<IMainSceneContext> _sceneContext;
    Service<IPlayerDataController> _playerData;

    StorageDataProvider<Data> _storage;
    std::optional<Minigame> _activeMinigame;
};

}  // namespace qv::minigames
