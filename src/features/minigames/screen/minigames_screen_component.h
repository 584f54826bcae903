#pragma once

#include "core/components/container_component.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/minigames/i_minigames_screen_component.h"
#include "core/registry/main_scene_context.h"
#include "core/sound/sound_behaviour.h"
#include "core/view/button_behaviour.h"
#include "core/view/i_coins_ui.h"
#include "core/view/sortable_ui_behaviour.h"
#include "features/minigames/tasks/minigame_type_behaviour.h"

namespace qv::minigames {

// Plays one minigame, a task at a time, and then asks for the next level. It stores and pays nothing:
// the controller does, on hearing its events.
class MinigamesScreenComponent final : public ContainerComponent,
                                       public IMinigamesScreenComponent,
                                       public ICoinsUiVisitor {
public:
    void Show() override { StartRoutine(ShowRoutine()); }
    void ShowImmediately() override { container->SetActive(true); }
    void HideImmediately() override { container->SetActive(false); }

    int SortingOrder() const override { return sortableUiComponent->SortingOrder(); }
    void Configure() override;
    void OnCoinsUiUpdate() override;

    CanvasGroup* canvasGroup = nullptr;
    SortableUiBehaviour* sortableUiComponent = nullptr;
    ButtonBehaviour* backBtn = nullptr;
    SoundBehaviour* backgroundSoundComponent = nullptr;
    SoundCollectionBehaviour* soundComponent = nullptr;  // in the order of Effect
    std::vector<MinigameTypeBehaviour*> minigameComponents;

    // In test mode, skips the offer rule and follows each minigame with the next: for proof-reading.
    bool minigamesDebug = false;

private:
    enum class Effect { Show, Hide, Correct, Fail, ShowResults, StartLevel };

    struct GameProgress {
        Minigame minigame;
        std::vector<MinigameTaskResult> progress;  // one to a task
    };

    void AddListeners() override;
    void RemoveListeners() override;

    bool IsMinigameDebug() const;
    const Minigame* FindDueMinigame() const;
    Routine ShowRoutine();
    Routine HideRoutine();
    void OnBackButton();
    void ShowLevelRequest();

    MinigameTypeBehaviour* FindView(const MinigameTask& task) const;
    Routine ShowNextTask();
    void OnMinigameTaskResult(const MinigameTask& task, bool isSuccess);
    void OnMinigameTaskComplete();
    void ShowMinigamesResultDialog();

    void Play(Effect effect) { soundComponent->Play(static_cast<int>(effect)); }
    void RegisterCoinsMaster();
    void UnregisterCoinsMaster();
    void OnSortingOrderChanged();

    Service<IEventDispatcher> _eventDispatcher;
    Service<IMainSceneContext> _sceneContext;
    ScenePart<ICoinsUiComponent> _coinsUiComponent;

    std::optional<GameProgress> _gameProgress;
    std::size_t _taskIndex = 0;                                  // of the next task to show
    MinigameTypeBehaviour* _currentMinigameComponent = nullptr;  // null in the pause between tasks
    RoutineHandle _nextTaskProcess;
    bool _isCanceled = false;
};

}  // namespace qv::minigames
