/*
 * Runs the home screen's coming and going as routines. A show starts in BeginShow with input off,
 * brings the parts in, and ends in FinishShow, which waits for the pop-ups before it gives input
 * back. A hide fades the screen, resets its parts and then asks for a level. They share
 * _isShowHideRunning, and a public call made while it is set is dropped, not queued.
 */
#include "game/home/home_screen_component.h"

#include "core/features/daily_gift/i_daily_gift_controller.h"
#include "core/features/quests/i_quests_controller.h"
#include "core/features/wonder_wheel/i_wonder_wheel_controller.h"
#include "core/tooltips/i_tooltip_controller.h"
#include "engine/tween/tween.h"

namespace qv::game {

namespace {
constexpr double kStagger = 0.1;
constexpr double kPauseBeforePopups = 0.5;
constexpr float kFadeTime = 0.25f;
constexpr int kDefaultChapterLength = 10;
constexpr int kStartLevelSound = 0;
}  // namespace

void HomeScreenComponent::ShowOnLaunch(std::optional<ConcreteCrossword> task, float activationDelay) {
    if (!_isShowHideRunning) StartRoutine(RunShowOnLaunch(task, activationDelay));
}

void HomeScreenComponent::Show(std::optional<ConcreteCrossword> task) {
    if (!_isShowHideRunning) StartRoutine(RunShow(task));
}

void HomeScreenComponent::Hide(Action callback) {
    // A call that is dropped takes its callback with it, so the callback does not run.
    if (!_isShowHideRunning) StartRoutine(RunHide(std::move(callback)));
}

Routine HomeScreenComponent::RunShowOnLaunch(std::optional<ConcreteCrossword> task, float activationDelay) {
    BeginShow();
    startLevelBtn->ShowImmediately();
    logoAnimComponent->ShowImmediately();
    scoreComponent->Show(_playerDataController->PlayerData().happiness);
    ShowProgress(task);
    // The screen is already in view; the music and the pop-ups wait out the delay.
    co_await WaitSeconds(activationDelay);

    backgroundSoundComponent->Play();
    co_await FinishShow();
}

Routine HomeScreenComponent::RunShow(std::optional<ConcreteCrossword> task) {
    BeginShow();
    backgroundSoundComponent->Play();
    // The button is hidden first because it comes in last. The logo starts at 0 seconds, the score
    // at 0.1, the progress at 0.2 and the button at 0.3; the pop-ups may begin at 0.8.
    startLevelBtn->HideImmediately();
    logoAnimComponent->Show();
    co_await WaitSeconds(kStagger);
    scoreComponent->Show(_playerDataController->PlayerData().happiness);
    co_await WaitSeconds(kStagger);
    ShowProgress(task);
    co_await WaitSeconds(kStagger);
    startLevelBtn->Show();
    co_await WaitSeconds(kPauseBeforePopups);
    co_await FinishShow();
}

void HomeScreenComponent::BeginShow() {
    _isShowHideRunning = true;
    _eventDispatcher->TriggerEvent(events::kGameScreenTriggerChanged, {{this}, ScreenTriggerType::Home});
    // The last hide left the group at 0.
    canvasGroup->SetAlpha(1);
    // Blocked before the coins display is registered, because Configure takes the display's
    // interactivity from this group.
    SetInputEnable(false);
    SetActive(true);
    RegisterCoinsMaster();
    CheckInterstitial();
    topBarComponent->Show();
    featureButtons.Show();
}

void HomeScreenComponent::ShowProgress(std::optional<ConcreteCrossword> task) {
    const long long level = _playerDataController->LocalizedLevel();
    // With a localized level of 40 the label says 40 while there is a task, and 41, the one still
    // to come, when there is none.
    nextLevelTf->Apply(ValueParam(task ? level : level + 1));
    if (!task) return progressComponent->Show(0, kDefaultChapterLength);

    const Chapter* chapter = FindChapter(_gameData->ChaptersData(), task->progress->level);
    // Counts finished levels: on the fourth of ten the bar stands at 3 of 10.
    progressComponent->Show(task->progress->taskProgress.level - 1,
                            chapter ? chapter->MaxCrosswordLevel() : kDefaultChapterLength);
    progressComponent->SetChapter(task->progress->level);
}

Routine HomeScreenComponent::FinishShow() {
    if (IQuestsController* quests = _featureProvider->QuestsController()) {
        // Removing first keeps this to one subscription however often the screen is shown. It is
        // made before the pop-ups, so that a wish from the quests dialog among them is heard and
        // kept.
        quests->OnStartLevelIntent.RemoveAll(this);
        quests->OnStartLevelIntent.Add(this, &HomeScreenComponent::OnStartLevelIntent);
    }
    co_await WaitPopupQueue();
    SetInputEnable(true);
    // Cleared before the kept wish is called, since NextLevel ends in Hide, which would be dropped
    // while the flag is set.
    _isShowHideRunning = false;
    Call(std::exchange(_onShowComplete, nullptr));
}

// Each step is awaited before the next is asked, so two pop-ups do not overlap. A step that is
// waited for has to call done even if it shows nothing, or input stays off.
Routine HomeScreenComponent::WaitPopupQueue() {
    // Waited for only if TryShow succeeds, because otherwise there is no hiding to hear of.
    if (IDailyGiftController* gift = _featureProvider->DailyGiftController(); gift && gift->TryShow())
        co_await WaitCallback([&](const Action& done) { gift->OnHideComplete.Add(this, done); });
    if (ITooltipController* tooltips = _featureProvider->TooltipController())
        co_await WaitCallback([&](const Action& done) { tooltips->CheckHomeTooltips(done); });
    for (const QueueName queue : {events::kUiScreenDialogsQueue, events::kServicesMarketOffers})
        co_await WaitCallback(
            [&](const Action& done) { _eventDispatcher->TriggerEventCommands(queue, done); });
    // Both callbacks are the same, so the queue moves on whichever of them is called.
    if (IWonderWheelController* wheel = _featureProvider->WonderWheelController())
        co_await WaitCallback([&](const Action& done) { wheel->TryAutoShowWonderWheelDialog(done, done); });
    if (IQuestsController* quests = _featureProvider->QuestsController())
        co_await WaitCallback([&](const Action& done) { quests->TryAutoShowQuestsDialog(done, done); });
}

Routine HomeScreenComponent::RunHide(Action callback) {
    _isShowHideRunning = true;
    canvasGroup->SetAlpha(1);
    SetInputEnable(false);
    if (IQuestsController* quests = _featureProvider->QuestsController())
        quests->OnStartLevelIntent.RemoveAll(this);
    backgroundSoundComponent->Stop();
    soundComponent->Play(kStartLevelSound);
    topBarComponent->Hide();
    featureButtons.Hide();
    co_await tween::Fade(*canvasGroup, 0, kFadeTime);

    // The rest waits for the end of the fade, so the parts do not vanish in view. They are left
    // hidden for the next show to bring in again.
    UnregisterCoinsMaster();
    SetActive(false);
    logoAnimComponent->HideImmediately();
    scoreComponent->HideImmediately();
    progressComponent->HideImmediately();
    startLevelBtn->HideImmediately();

    // A wish to play that came during the fade is granted now, not at the next visit.
    _onShowComplete = nullptr;
    _eventDispatcher->TriggerEvent(events::kGameShowLevelRequest, {this});
    Call(callback);
    _isShowHideRunning = false;
}

void HomeScreenComponent::SetInputEnable(bool value) {
    // The coins display is not reached through this group, so it is switched separately, and only
    // while this screen is its master.
    canvasGroup->SetBlocksRaycasts(value);
    if (IsCoinsMaster()) _coinsUi->SetInteractive(value);
}

void HomeScreenComponent::RegisterCoinsMaster() {
    if (_coinsUi) _coinsUi->Register(this);
    sortableUiComponent->OnSortingOrderChanged.Add(this, &HomeScreenComponent::OnSortingOrderChanged);
}

void HomeScreenComponent::UnregisterCoinsMaster() {
    if (_coinsUi) _coinsUi->Unregister(this);
    sortableUiComponent->OnSortingOrderChanged.RemoveAll(this);
}

void HomeScreenComponent::OnSortingOrderChanged() {
    // One above the screen: at order 5 the coins are at 6.
    if (IsCoinsMaster()) _coinsUi->SetSortingOrder(SortingOrder() + 1);
}

void HomeScreenComponent::Configure() {
    _coinsUi->DefaultBehaviour();
    OnCoinsUiUpdate();
    _coinsUi->SetBadgeEnable(true).SetUpdateOnEnable(true).Show();
}

void HomeScreenComponent::OnCoinsUiUpdate() {
    _coinsUi->SetInteractive(canvasGroup->BlocksRaycasts()).SetSortingOrder(SortingOrder() + 1);
}

}  // namespace qv::game
