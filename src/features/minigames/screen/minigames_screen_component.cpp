/*
 * Carries a minigame from the request to show it to the request for the next level. ShowRoutine
 * copies the due minigame into _gameProgress and starts ShowNextTask, which gives each task to a
 * matching view; the view's OnResult records the verdict and its OnComplete brings on the next
 * task. When no task is left, the results go to the listeners and then to the result dialog. The
 * back button leaves through HideRoutine instead. Raycasts on canvasGroup double as the sign that
 * the player may leave, and _isCanceled mutes views that are still finishing.
 */
#include "features/minigames/screen/minigames_screen_component.h"

#include <fmt/format.h>

#include "core/bootstrap/global.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/events/app_events.h"
#include "core/events/event_names.h"
#include "core/features/i_feature_provider.h"
#include "core/features/minigames/i_minigames_controller.h"
#include "engine/tween/tween.h"
#include "features/minigames/dialogs/i_minigames_result_dialog.h"

namespace qv::minigames {

namespace {
constexpr double kPauseBetweenTasks = 0.2;
}

void MinigamesScreenComponent::AddListeners() {
    if (_sceneContext) _sceneContext->Register<IMinigamesScreenComponent>(this);
    backBtn->ClickAction.Add(this, &MinigamesScreenComponent::OnBackButton);
    for (MinigameTypeBehaviour* view : minigameComponents) {
        view->OnResult.Add(this, &MinigamesScreenComponent::OnMinigameTaskResult);
        view->OnComplete.Add(this, &MinigamesScreenComponent::OnMinigameTaskComplete);
    }
}

void MinigamesScreenComponent::RemoveListeners() {
    if (_sceneContext) _sceneContext->Unregister<IMinigamesScreenComponent>(this);
    backBtn->ClickAction.RemoveAll(this);
    for (MinigameTypeBehaviour* view : minigameComponents) {
        view->OnResult.RemoveAll(this);
        view->OnComplete.RemoveAll(this);
    }
}

// --- Coming and going

bool MinigamesScreenComponent::IsMinigameDebug() const {
    return minigamesDebug && Global::IsTestMode();
}

const Minigame* MinigamesScreenComponent::FindDueMinigame() const {
    const IMinigamesController* controller = Service<IFeatureProvider>()->MinigamesController();
    // Debug mode skips the offer rule but still needs a controller, and the minigame itself may be
    // null even then.
    const bool isDue = controller && (IsMinigameDebug() || controller->IsEnableNow());
    return isDue ? controller->GetNextMinigameData() : nullptr;
}

Routine MinigamesScreenComponent::ShowRoutine() {
    const Minigame* minigame = FindDueMinigame();
    // Having nothing to play counts as cancelled. Otherwise ShowLevelRequest would call Show again
    // in debug mode, without end.
    _isCanceled = !minigame;
    _taskIndex = 0;
    _currentMinigameComponent = nullptr;
    if (!minigame) {
        _gameProgress.reset();
        HideImmediately();
        co_return ShowLevelRequest();
    }

    // A copy, because the start event below moves the controller on to the next minigame while
    // this one is still being played.
    _gameProgress = GameProgress{.minigame = *minigame};
    // One entry for each task in the same order, which OnMinigameTaskResult relies on when it
    // writes by position.
    for (const MinigameTask& task : minigame->tasks) _gameProgress->progress.push_back({task});

    _eventDispatcher->TriggerEvent(events::kGameScreenTriggerChanged, {{this}, ScreenTriggerType::Minigames});
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetAlpha(0);
    RegisterCoinsMaster();
    ShowImmediately();
    backgroundSoundComponent->Play();
    backBtn->ShowImmediately();
    for (MinigameTypeBehaviour* view : minigameComponents) view->HideImmediately();
    OnMinigameStart.Invoke(_gameProgress->minigame);

    Play(Effect::Show);
    tween::Fade(*canvasGroup, 1, 0.25f);
    // Raycasts stay off until just before the first task starts, so OnBackButton cannot act while
    // there is no task routine for it to stop.
    co_await NextFrame();
    canvasGroup->SetBlocksRaycasts(true);
    _nextTaskProcess = StartRoutine(ShowNextTask());
}

void MinigamesScreenComponent::OnBackButton() {
    // A click comes a moment after its tap, by when the minigame may be over.
    if (!_gameProgress || !canvasGroup->BlocksRaycasts()) return;
    // Views turn their input off during fades and while a verdict is put up, and leaving has to
    // wait for them. In the pause between tasks there is no view, and leaving is allowed.
    if (_currentMinigameComponent && !_currentMinigameComponent->IsInputEnable()) return;

    // Comes first so that a second click fails the check above and the cancel event is sent once.
    // Stopping the routine then keeps a task that is waiting out the pause from appearing during
    // the fade.
    canvasGroup->SetBlocksRaycasts(false);
    _isCanceled = true;
    _nextTaskProcess.Stop();
    OnMinigameCanceled.Invoke(_gameProgress->minigame);
    StartRoutine(HideRoutine());
}

Routine MinigamesScreenComponent::HideRoutine() {
    backgroundSoundComponent->Stop();
    Play(Effect::Hide);
    Play(Effect::StartLevel);
    // Hiding a view can end in its OnComplete, which _isCanceled keeps from starting another task.
    if (_currentMinigameComponent) _currentMinigameComponent->Hide();
    co_await tween::Fade(*canvasGroup, 0, 0.3f);

    UnregisterCoinsMaster();
    for (MinigameTypeBehaviour* view : minigameComponents) view->HideImmediately();
    _gameProgress.reset();
    _currentMinigameComponent = nullptr;
    HideImmediately();
    ShowLevelRequest();
}

void MinigamesScreenComponent::ShowLevelRequest() {
    // In debug mode a finished minigame leads to the next one, while backing out still leads to
    // the level.
    if (IsMinigameDebug() && !_isCanceled) return Show();
    _eventDispatcher->TriggerEvent(events::kGameShowLevelRequest, {this});
}

// --- The tasks

MinigameTypeBehaviour* MinigamesScreenComponent::FindView(const MinigameTask& task) const {
    // Only the first view of the task's type is asked whether it can play the task.
    const auto view =
        std::ranges::find(minigameComponents, task.gameType, &MinigameTypeBehaviour::minigameType);
    return view != minigameComponents.end() && (*view)->CanPlay(task) ? *view : nullptr;
}

// A task that no view can play is passed over, and counts as failed.
Routine MinigamesScreenComponent::ShowNextTask() {
    _currentMinigameComponent = nullptr;
    // This reference is used again after the wait below. OnBackButton stops this routine before
    // HideRoutine resets the progress it points into.
    const std::vector<MinigameTask>& tasks = _gameProgress->minigame.tasks;
    while (_taskIndex < tasks.size() && !FindView(tasks[_taskIndex])) ++_taskIndex;
    // A minigame without tasks, or with none that can be played, arrives here at once and goes
    // straight to its results.
    if (_taskIndex == tasks.size()) co_return ShowMinigamesResultDialog();

    if (_taskIndex > 0) co_await WaitSeconds(kPauseBetweenTasks);
    // Once advanced, the index is the task's number counted from one: the first of five shows
    // "1/5" and its result goes to entry 0. Skipped tasks keep their numbers, so if the first is
    // passed over the label starts at "2/5".
    const MinigameTask& task = tasks[_taskIndex++];
    _currentMinigameComponent = FindView(task);
    _currentMinigameComponent->Set(fmt::format("{}/{}", _taskIndex, tasks.size()), task);
    _currentMinigameComponent->Show();
}

// By position, because nothing makes the tasks' ids differ.
void MinigamesScreenComponent::OnMinigameTaskResult(const MinigameTask&, bool isSuccess) {
    if (_isCanceled) return;
    Play(isSuccess ? Effect::Correct : Effect::Fail);
    _gameProgress->progress.at(_taskIndex - 1).isCompleted = isSuccess;
}

void MinigamesScreenComponent::OnMinigameTaskComplete() {
    if (!_isCanceled) _nextTaskProcess = StartRoutine(ShowNextTask());
}

void MinigamesScreenComponent::ShowMinigamesResultDialog() {
    // From here on the back button is ignored, so a minigame cannot be both finished and
    // cancelled. The results go out before the dialog is fetched, and the controller has added the
    // coins by the time it opens.
    canvasGroup->SetBlocksRaycasts(false);
    OnMinigameResults.Invoke(_gameProgress->minigame, _gameProgress->progress);
    Play(Effect::ShowResults);
    backgroundSoundComponent->Stop();
    UnregisterCoinsMaster();

    auto* dialog = Service<IDialogFactory>()->GetDialog<IMinigamesResultDialog>();
    // Without a dialog there is no closing event to wait for, so the screen moves on by itself.
    if (!dialog) {
        HideImmediately();
        return ShowLevelRequest();
    }
    // The screen stays up until the dialog fully covers the change.
    dialog->OnShowComplete.Add(this, &MinigamesScreenComponent::HideImmediately);
    // Hidden here as well, for a dialog that fails to open.
    dialog->OnHideComplete.Add(this, &MinigamesScreenComponent::HideImmediately);
    // Placed after the hiding handler: in debug mode this may call Show, and hiding afterwards
    // would switch the new minigame off.
    dialog->OnHideComplete.Add(this, &MinigamesScreenComponent::ShowLevelRequest);
    dialog->SetResults(_gameProgress->progress)
        .AppendToHideBeginEvent(Guard([this] { Play(Effect::StartLevel); }))
        .Show();
}

// --- The coins counter, which stays behind the screen

void MinigamesScreenComponent::RegisterCoinsMaster() {
    if (_coinsUiComponent) _coinsUiComponent->Register(this);
    sortableUiComponent->OnSortingOrderChanged.Add(this, &MinigamesScreenComponent::OnSortingOrderChanged);
}

void MinigamesScreenComponent::UnregisterCoinsMaster() {
    if (_coinsUiComponent) _coinsUiComponent->Unregister(this);
    sortableUiComponent->OnSortingOrderChanged.RemoveAll(this);
}

void MinigamesScreenComponent::Configure() {
    _coinsUiComponent->SetUpdateOnEnable(false);
    OnCoinsUiUpdate();
}

void MinigamesScreenComponent::OnCoinsUiUpdate() {
    // One below the screen: with the screen at 10, the counter is drawn at 9 and takes no clicks.
    _coinsUiComponent->SetInteractive(false).SetSortingOrder(SortingOrder() - 1);
}

void MinigamesScreenComponent::OnSortingOrderChanged() {
    // While something else is master of the counter, its order is left alone.
    if (_coinsUiComponent && _coinsUiComponent->IsCurrentMaster(this)) OnCoinsUiUpdate();
}

}  // namespace qv::minigames
