#pragma once

#include "core/events/i_event_dispatcher.h"
#include "core/game_data/i_game_data.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/screens/i_level_complete_component.h"
#include "core/tools/i_tools.h"
#include "core/tooltips/i_tooltip_component.h"
#include "core/view/i_coins_ui.h"
#include "game/effects/answer_fly_vfx.h"
#include "game/grid/crossword_grid_component.h"
#include "game/level/level_behaviour.h"
#include "game/wheel/wheel_component.h"
#include "game/widgets/greeting_component.h"

namespace qv::game {

// Teaches the first crossword: it names each word in turn, marks its cells and traces it on the wheel.
class TutorialLevel01 final : public LevelBehaviour, public ILevelFlowComponent {
public:
    // The entries of `soundComponent`.
    enum class Cue { LevelStart, LevelComplete, WordFound, WrongWord, WordRepeated, LevelHide };

    void Show(ConcreteCrossword task) override;
    void Disable() override;
    bool IsInputEnable() const override { return canvasGroup->BlocksRaycasts(); }
    void InspectString(const std::string& str) override;

    // From Show until the level-complete screen takes over.
    bool IsTeaching() const { return _isTeaching; }

    CanvasGroup* canvasGroup = nullptr;
    TextFieldBehaviour* levelTf = nullptr;
    CrosswordGridComponent* gridComponent = nullptr;
    WheelComponent* wheelComponent = nullptr;
    IGreetingComponent* greetingComponent = nullptr;
    IAnswerFlyVfx* answerFlyVfx = nullptr;
    ITooltipComponent* tooltipComponent = nullptr;
    ISoundComponent* backgroundSoundComponent = nullptr;
    ISoundCollectionComponent* soundComponent = nullptr;

    // The screen's node is off until the level is won.
    Node* levelCompleteObj = nullptr;
    ILevelCompleteComponent* levelCompleteComponent = nullptr;

    // Holds the cells that mark the word above the tooltip's backdrop.
    Node* cellsTr = nullptr;
    Template<CellComponent> cellPref;

    // One for each word; the last serves any further words.
    std::vector<std::string> tooltipTerms;

private:
    void AddListeners() override;
    void RemoveListeners() override;

    Routine Open();
    Routine Step();
    Routine RejectWord(Cue cue, HapticTypes haptic);
    Routine AcceptWord(Word word);
    Routine Finish();

    void MarkCells();
    void HideCells();
    void TraceWord();
    GameResult MakeResult() const;

    // The first that is still to be found, or null.
    const WordProgress* CurrentWord() const;
    void SetInput(bool isOn) { canvasGroup->SetBlocksRaycasts(isOn); }
    void Play(Cue cue) { soundComponent->Play(static_cast<int>(cue)); }

    Service<IPlayerDataController> _playerDataController;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IGameData> _gameData;
    Service<ITools> _tools;
    Service<IAnalyticsManager> _analytics;
    ScenePart<ICoinsUiComponent> _coinsUi;

    ConcreteCrossword _currentTask;
    Happiness _happiness;
    std::vector<CellComponent*> _cells;
    bool _isTeaching = false;
};

}  // namespace qv::game
