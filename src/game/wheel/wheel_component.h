#pragma once

#include "core/events/i_event_dispatcher.h"
#include "core/game_data/i_game_data.h"
#include "core/input/i_input_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "core/sound/sound_behaviour.h"
#include "core/view/button_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "game/wheel/i_wheel_component.h"
#include "game/wheel/select_letter_component.h"
#include "game/wheel/word_preview_behaviour.h"

namespace qv::game {

// The ring of letters across which words are drawn. It never judges a word: its owner does.
class WheelComponent final : public BaseBehaviour, public IWheelComponent {
public:
    Vec2 WordPreviewPosition() const override { return wordPreviewComponent->PositionOnCanvas(); }
    void Init(ILevelFlowComponent* levelFlow, std::vector<std::string> letters, Action onReady,
              int inputLength) override;
    void PlayWordCompleteAnim() override { StartRoutine(WaitWordCompleteAnim()); }
    Routine WaitWordCompleteAnim() override { return wordPreviewComponent->WaitSuccessAnim(); }
    Routine WaitWordFailAnim() override { return wordPreviewComponent->WaitFailAnim(); }
    void ResetInput() override;
    void Hide() override;
    void ClearSelecting() override;
    void ShowHint(const Word& word) override;
    void HideHint() override;

    // Empty while the wheel is hidden.
    const std::vector<SelectLetterComponent*>& Letters() const { return _lettersGroup; }

    // The letters that spell a text, each used once. Those that the wheel lacks are skipped.
    std::vector<SelectLetterComponent*> Spell(std::string_view text) const;

    // A path has ended without reaching the owner, as when the app goes to the background.
    Signal<> OnPathDropped;

    Node* container = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    AnimBehaviour* animComponent = nullptr;
    ButtonBehaviour* shuffleBtn = nullptr;
    CanvasGroup* hand = nullptr;  // its pivot is the fingertip
    SoundBehaviour* soundComponent = nullptr;
    WordPreviewBehaviour* wordPreviewComponent = nullptr;

    // Makes the group for a number of letters, the first time that it is needed.
    std::function<LetterGroupComponent&(int count)> makeLetterGroup;

    // Shuffles once the tooltip that explains shuffling has closed.
    bool canListenTooltip = false;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnUpdate() override;

    Routine LayOut(std::vector<std::string> letters, Action onReady);
    bool IsShuffleUnlocked() const;
    void ShowGroupOf(int count);
    void ResetLetters();

    bool IsInputEnable() const { return _levelFlow && _levelFlow->IsInputEnable(); }
    int PathLength() const { return static_cast<int>(_selectedComponents.size()); }
    void OnPointerDown();
    void OnPointerMove(Vec2 position);
    void OnPointerUp();
    void DropPath();
    void HandleLetter(SelectLetterComponent& letter);

    void OnDialogShow(const DialogEvent& event);
    void OnShuffleButton();
    void Shuffle();
    Routine RunShuffle();
    Routine TraceWithHand(std::vector<SelectLetterComponent*> letters);

    Service<IInputManager> _inputManager;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IGameData> _gameData;
    Service<IPlayerDataController> _playerDataController;

    std::vector<LetterGroupComponent*> _letterGroupComponents;
    std::vector<SelectLetterComponent*> _lettersGroup;
    std::vector<SelectLetterComponent*> _selectedComponents;
    Handle<ILevelFlowComponent> _levelFlow;
    int _inputLength = 0;
    bool _isPointerHeldDown = false;
    bool _isDrawing = false;  // there is a path that the owner has not been given yet
    RoutineHandle _layoutProcess;
    RoutineHandle _shuffleProcess;
    RoutineHandle _hintProcess;
};

}  // namespace qv::game
