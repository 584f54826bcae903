/*
 * Brings the level screen up and takes it down. Show stops whatever was running and starts
 * ShowSequence, which lays out the crossword and then calls StartLevel; that fills the command
 * buffer with tooltips, dialogs and offers, and one of its commands gives the player the input
 * through Resume. Input passes two gates, canvasGroup for the whole screen and levelCanvasGroup
 * for play, and AcceptsInput wants both open and no show in progress. The coins counter follows
 * these gates for as long as this screen is its master.
 */
#include <fmt/format.h>

#include "core/bootstrap/init_helper.h"
#include "core/events/level_events.h"
#include "core/features/rewarded_word/i_rewarded_word_controller.h"
#include "core/happiness/i_happiness_points_controller.h"
#include "core/tools/i_tools.h"
#include "core/tooltips/i_tooltip_controller.h"
#include "game/level/level_component.h"

namespace qv::game {

namespace {

// Seconds. Spent once with the screen transparent on the first show, and on every show between the
// end of the layout and StartLevel.
constexpr double kShowPause = 0.1;
constexpr int kCommandPollMillis = 50;

}  // namespace

void LevelComponent::OnCreate() {
    LevelBehaviour::OnCreate();
    for (IHintButtonComponent* button : std::initializer_list<IHintButtonComponent*>{
             randomLetterHintComponent, flowerHintComponent, magnifierBtnComponent})
        button->CanApply = [this] { return CanApplyHint(); };
    _commandBuffer.SetTimeOut(kCommandPollMillis);
    // The screen starts hidden and with its input off, in the same state that a later Disable
    // leaves.
    Disable();
}

void LevelComponent::AddListeners() {
    topBarComponent->OnBackButtonClick.Add(this, &LevelComponent::OnBackBtnClick);
    topBarComponent->OnDictionaryButtonClick.Add(this, &LevelComponent::OnDictionaryBtnClick);
    wheelComponent->OnShuffle.Add(this, &LevelComponent::OnShuffle);
    gridComponent->OnCellClicked.Add(this, &LevelComponent::OnCellClicked);
    randomLetterHintComponent->OnUseHint.Add(this, &LevelComponent::UseRandomLetterHint);
    flowerHintComponent->OnUseHint.Add(this, &LevelComponent::UseFlowerHint);
    magnifierBtnComponent->OnUseHint.Add(this, &LevelComponent::UseMagnifierHint);
    vocabularyComponent->ClickAction.Add(this, &LevelComponent::OnVocabularyButton);
    adsBtn->ClickAction.Add(this, &LevelComponent::OnAdsButton);
    _playerDataController->PlayerDataChanged.Add(this, &LevelComponent::OnPlayerDataChanged);
    // A tester's jump takes the saved progress away from under the level.
    _playerDataController->CheatSkinChanged.Add(this, &LevelComponent::Disable);
    _eventDispatcher->AddListener(events::kAppStatusChanged, this, &LevelComponent::OnAppStatusChanged);
}

void LevelComponent::RemoveListeners() {
    // Only signals without arguments fit this list. OnShuffle carries a bool, so the wheel and the
    // grid are unhooked separately below.
    for (Signal<>* signal :
         {&topBarComponent->OnBackButtonClick, &topBarComponent->OnDictionaryButtonClick,
          &randomLetterHintComponent->OnUseHint, &flowerHintComponent->OnUseHint,
          &magnifierBtnComponent->OnUseHint, &vocabularyComponent->ClickAction, &adsBtn->ClickAction})
        signal->RemoveAll(this);
    wheelComponent->OnShuffle.RemoveAll(this);
    gridComponent->OnCellClicked.RemoveAll(this);
    // The two services may be null by now and are tested; the components are not, so they must
    // still exist when this runs.
    if (_playerDataController) {
        _playerDataController->PlayerDataChanged.RemoveAll(this);
        _playerDataController->CheatSkinChanged.RemoveAll(this);
    }
    if (_eventDispatcher)
        _eventDispatcher->RemoveListener(events::kAppStatusChanged, this,
                                         &LevelComponent::OnAppStatusChanged);
}

// A finger that was down when the app went away never lifts.
void LevelComponent::OnAppStatusChanged() {
    // With the input off there is nothing to reset here, since Resume resets the wheel when it
    // opens the input again.
    if (container->IsActive() && IsInputEnable()) wheelComponent->ResetInput();
}

// A call during a running show is dropped, not queued. Otherwise StopPlay comes first, so that no
// routine of the previous level goes on working once _currentTask has been replaced.
void LevelComponent::Show(ConcreteCrossword task) {
    if (_isShowHideRunning) return;
    StopPlay();
    StartRoutine(ShowSequence(task));
}

void LevelComponent::Disable() {
    StopPlay();
    // Whether the screen was up has to be asked before SetActive(false) changes the answer.
    if (container->IsActive()) backgroundSoundComponent->Stop();
    gridComponent->ToDefault();
    SetActive(false);
}

// The common reset before a show and on the way out. Stopping the routines can cut ShowSequence
// short before it clears _isShowHideRunning, so the flag is cleared here; left set, it would make
// Show refuse every later level.
void LevelComponent::StopPlay() {
    StopAllRoutines();
    _commandBuffer.Stop();
    _nudge.ForceResetHintOffer();
    TryStopSelectLastWordProcess();
    UnsubscribeButterflyController();
    UnregisterCoinsMaster();
    _isShowHideRunning = false;
    SetInputEnable(false);
}

// The task is taken by value because the routine outlives the call to Show and still reads it
// after its waits.
Routine LevelComponent::ShowSequence(ConcreteCrossword task) {
    _isShowHideRunning = true;
    _currentTask = task;
    _eventDispatcher->TriggerEvent(events::kGameScreenTriggerChanged, {{this}, ScreenTriggerType::Level});
    backgroundSoundComponent->Play();
    SetActive(true);
    HideTitleLabel();
    RegisterCoinsMaster();

    if (auto* happiness = _featureProvider->HappinessPointsController()) {
        happiness->InitOnLevelStart(task.progress->level, Progress().level,
                                    _playerDataController->PlayerData().happiness);
    }
    comboViewComponent->ToDefault();
    if (butterflyViewComponent) butterflyViewComponent->ToDefault();
    // A level taken up again with words already found can't be a clean win, and its shuffle counts
    // as used. With 0 complete words the flags are true and false, with 3 they are false and true.
    _isCleanWin = Progress().CompleteWordCount() == 0;
    _isShuffleUsed = !_isCleanWin;

    // If the routine is stopped during this pause, the flag stays false and the next Show passes
    // through here again, which brings the alpha back to 1.
    if (!_isFirstShowCompleted) {
        levelCanvasGroup->SetAlpha(0);
        co_await WaitSeconds(kShowPause);
        levelCanvasGroup->SetAlpha(1);
        _isFirstShowCompleted = true;
    }

    co_await WaitCallback([this](Action done) {
        // The 2 stands for the grid and the wheel, the two parts that are handed ready. Another
        // part that reports back needs a higher count; what InitSubComponents starts is not waited
        // for.
        const InitHelper ready(2, std::move(done));
        gridComponent->Init(_currentTask, RewardedLetters(), ready);
        wheelComponent->Init(this, _currentTask.crossword->chars, ready, IWheelComponent::kAnyLength);
        InitSubComponents();
    });
    _eventDispatcher->TriggerEvent(
        events::kGameLevelInitialized,
        {{this}, task.progress->level, *task.crossword, _playerDataController->LocalizedLevel()});
    co_await WaitSeconds(kShowPause);
    // Has to be cleared before StartLevel, because Resume returns at once while it is set and the
    // input would stay closed.
    _isShowHideRunning = false;
    StartLevel();
}

void LevelComponent::InitSubComponents() {
    randomLetterHintComponent->Show();
    flowerHintComponent->Show();
    magnifierBtnComponent->Show();
    // The letters are joined without a separator, so c, a and t become "cat". Init runs even when
    // the vocabulary isn't enabled yet, as InspectString asks it about words in any case.
    vocabularyComponent->Init(fmt::to_string(fmt::join(_currentTask.crossword->chars, "")));
    if (vocabularyComponent->IsVocabularyEnable())
        vocabularyComponent->Show(_currentTask.progress->additionalWords);
    TryShowAdsButton();
    TryInitButterfly();
    topBarComponent->Show();
    Play(Sound::Show);
}

// Each command calls done to let the next one run, so the order of the Schedule calls is the order
// the player sees. The screen gate stays closed until the Resume command.
void LevelComponent::StartLevel() {
    SetScreenInput(false);
    _eventDispatcher->TriggerEvent(events::kGameLevelStartBegin, {this});
    // StopPlay has stopped the buffer before this show, so it is reset before it is filled again.
    _commandBuffer.Reset();

    ITooltipController* tooltips = _featureProvider->TooltipController();
    if (tooltips) Schedule([tooltips](Action done) { tooltips->CheckLevelTooltips(done); });
    // Dialogs and offers come before Resume, while the player can't touch the level yet.
    for (const QueueName queue :
         {events::kUiScreenDialogsQueue, events::kServicesMarketOffers, events::kGameLevelReadyToStart})
        Schedule([this, queue](Action done) { _eventDispatcher->TriggerEventCommands(queue, done); });
    // done follows the request itself and not the end of Resume, so the buffer doesn't depend on
    // Resume getting past its checks.
    Schedule([this](Action done) {
        _eventDispatcher->TriggerEvent(events::kCmdRunOnMainThread, {{this}, Guard([this] { Resume(); })});
        done();
    });
    if (tooltips) Schedule([tooltips](Action done) { tooltips->CheckLevelGamePlayTooltips(done); });
    Schedule([this](Action done) {
        _eventDispatcher->TriggerEvent(events::kGameLevelStartComplete, {this});
        done();
    });
    _commandBuffer.Run();
}

// The way back to play after the start and after each word that doesn't finish the level. It can
// arrive late, when the screen is hidden or a new show has begun, and then must not open the
// input.
void LevelComponent::Resume() {
    if (_isShowHideRunning || !container->IsActive()) return;
    SetScreenInput(true);
    SetInputEnable(true);
    wheelComponent->ResetInput();
    CheckLastWord();
}

// The level number is taken at the call, not when the delay is over, so progress made in between
// doesn't change the label. A label still pending from an earlier call is cancelled.
void LevelComponent::ShowTitleLabel(double delay) {
    _titleProcess.Stop();
    titleLabelComponent->HideImmediately();
    _titleProcess = CallAfter(*this, delay, [this, level = _playerDataController->LocalizedLevel()] {
        titleLabelComponent->Apply(ValueParam(level));
        titleLabelComponent->ShowImmediately();
        levelStatsComponent->Show();
    });
}

void LevelComponent::HideTitleLabel() {
    _titleProcess.Stop();
    titleLabelComponent->HideImmediately();
    levelStatsComponent->HideImmediately();
}

// Without the feature the list is empty, so callers need no test of their own.
std::vector<Letter> LevelComponent::RewardedLetters() const {
    const IRewardedWordController* rewardedWord = _featureProvider->RewardedWordController();
    return rewardedWord ? rewardedWord->GetUncompletedLetters() : std::vector<Letter>();
}

void LevelComponent::Vibrate(HapticTypes type) {
    if (const ITools* tools = Services::Get<ITools>()) tools->Vibration()->Play(type);
}

// --- Input and the coins counter

void LevelComponent::SetScreenInput(bool isOn) {
    canvasGroup->SetBlocksRaycasts(isOn);
    SyncCoinsUi();
}

void LevelComponent::SetInputEnable(bool isOn) {
    levelCanvasGroup->SetBlocksRaycasts(isOn);
    SyncCoinsUi();
}

bool LevelComponent::AcceptsInput() const {
    return canvasGroup->BlocksRaycasts() && IsInputEnable() && !_isShowHideRunning;
}

// Undone by UnregisterCoinsMaster in StopPlay, which Show runs before each sequence, so the
// sorting handler isn't added twice.
void LevelComponent::RegisterCoinsMaster() {
    if (_coinsUiComponent) _coinsUiComponent->Register(this);
    sortableUiComponent->OnSortingOrderChanged.Add(this, &LevelComponent::SyncCoinsUi);
}

void LevelComponent::UnregisterCoinsMaster() {
    if (_coinsUiComponent) _coinsUiComponent->Unregister(this);
    sortableUiComponent->OnSortingOrderChanged.RemoveAll(this);
}

// Only the current master may write to the counter; otherwise a covered screen would overwrite the
// settings of the one above it.
void LevelComponent::SyncCoinsUi() {
    if (_coinsUiComponent && _coinsUiComponent->IsCurrentMaster(this)) OnCoinsUiUpdate();
}

void LevelComponent::Configure() {
    _coinsUiComponent->DefaultBehaviour();
    OnCoinsUiUpdate();
    _coinsUiComponent->SetBadgeEnable(true).SetUpdateOnEnable(true).Show();
}

void LevelComponent::OnCoinsUiUpdate() {
    // One step above the screen: a level sorted at 10 puts the counter at 11. The counter must
    // exist here, which SyncCoinsUi has tested.
    _coinsUiComponent->SetInteractive(AcceptsInput()).SetSortingOrder(SortingOrder() + 1);
}

}  // namespace qv::game
