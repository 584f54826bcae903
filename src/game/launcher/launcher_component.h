#pragma once

#include <map>

#include "core/events/i_event_dispatcher.h"
#include "core/features/minigames/i_minigames_screen_component.h"
#include "core/game_data/i_game_data.h"
#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "core/resources/i_resource_manager.h"
#include "core/screens/i_home_screen_component.h"
#include "core/screens/i_launcher_component.h"
#include "core/sound/sound_behaviour.h"
#include "game/background/background_layout.h"
#include "game/level/level_behaviour.h"

namespace qv::game {

// By the names that the chapter settings give them. A level whose name is not here is an ordinary one.
using TutorialTemplates = std::map<std::string, Template<LevelBehaviour>>;

// Opens the first screen, turns the screens' requests into the next screen, and slides the backgrounds
// when a new chapter begins.
class LauncherComponent final : public BaseBehaviour, public ILauncherComponent {
public:
    Routine WaitInitialLaunch() override;

    Node* canvas = nullptr;    // takes the tutorials
    Node* backdrop = nullptr;  // seen around the layers while they slide
    IBackgroundLayout* mainBgLayout = nullptr;
    IBackgroundLayout* secondaryBgLayout = nullptr;
    IHomeScreenComponent* homeScreenComponent = nullptr;
    ILevelComponent* levelComponent = nullptr;
    IMinigamesScreenComponent* minigamesScreenComponent = nullptr;  // null in a build without minigames
    ISoundCollectionComponent* soundComponent = nullptr;
    TutorialTemplates tutorials;

private:
    void AddListeners() override;
    void RemoveListeners() override;

    void OnShowLevelRequest();
    void OnShowHomeScreenRequest();
    void OnGameLevelCompleteScreenHideBegin();
    void OnMinigameShowRequest();
    void CheatSkinChanged(const Skin& skin);

    Routine StartLevel();
    void ShowLevel(ConcreteCrossword task);
    const Template<LevelBehaviour>* FindTutorial(ConcreteCrossword task) const;

    Routine SwitchBackgrounds(Action onComplete);
    void ApplyActiveSkin(IBackgroundLayout& layer);

    Service<IGameData> _gameData;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IPlayerDataController> _playerDataController;
    Service<IResourceManager> _resourceManager;

    Handle<Node> _tutorialObj;
    bool _canSwitchBg = false;
    bool _switchToggle = false;  // the secondary layer is the visible one
    bool _isStartLevelRunning = false;
};

}  // namespace qv::game
