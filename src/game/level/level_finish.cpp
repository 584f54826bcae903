/*
 * Closes the level screen, either when the level is finished or through the back button. Both
 * routes start with BeginLeaving, which shuts input and sets _isShowHideRunning, and end by
 * deactivating the screen, clearing that flag and bringing on the next screen. A finish first
 * fixes the result, saves and pays it, and then plays the animations; leaving saves the happiness
 * but pays nothing.
 */
#include "core/events/level_events.h"
#include "core/happiness/i_happiness_points_controller.h"
#include "core/levels/chapter_settings.h"
#include "core/online/i_analytics_manager.h"
#include "core/screens/i_level_complete_component.h"
#include "core/util/math_util.h"
#include "game/level/level_component.h"

namespace qv::game {

namespace {
constexpr double kPause = 0.25;
}

// A finish asked for while the screen is already closing is dropped, so one level is not paid
// twice.
void LevelComponent::FinishLevel() {
    if (!_isShowHideRunning) StartRoutine(FinishSequence());
}

Routine LevelComponent::FinishSequence() {
    BeginLeaving();
    Play(Sound::Complete);
    if (_analytics) _analytics->LevelComplete();
    // Built once and used for both finish events, so their listeners see the same result even
    // though the payment in between changes the player's data.
    const LevelCompleteEvent event{{this}, MakeResult(), _isShuffleUsed};
    _eventDispatcher->TriggerEvent(events::kGameLevelFinishBegin, event);
    _playerDataController->UpdateHappiness(event.result.happiness.Total());
    const Reward reward = CreditLevel(event.result);
    wheelComponent->ClearSelecting();

    // The level is saved and paid by now; these waits just keep the screen up until a running
    // catch and the greeting are over.
    co_await WaitForButterflyCatch();
    co_await greetingComponent->WaitShow();
    if (!vocabularyComponent->AdditionalWords().empty()) co_await ShowBonusWordsPaid(reward.Coins());

    HideViews();
    adsBtn->HideImmediately();
    Play(Sound::Hide);
    Vibrate(HapticTypes::MediumImpact);
    co_await WaitSeconds(kPause);

    _eventDispatcher->TriggerEvent(events::kGameLevelFinishComplete, event);
    UnregisterCoinsMaster();
    UnsubscribeButterflyController();
    SetActive(false);
    // Cleared before the next screen is asked for, so that a level shown at once does not find the
    // flag still set.
    _isShowHideRunning = false;
    if (levelCompleteComponent) {
        levelCompleteComponent->Show(event.result);
    } else {
        _eventDispatcher->TriggerEvent(events::kGameShowLevelRequest, {this});
    }
}

GameResult LevelComponent::MakeResult() const {
    const int chapterId = _currentTask.progress->level;
    // An unknown chapter counts as not complete. In a chapter whose last crossword is 20,
    // finishing 19 gives false and 20 gives true.
    const Chapter* chapter = FindChapter(_gameData->ChaptersData(), chapterId);
    return {
        .chapterId = chapterId,
        .taskId = Progress().level,
        .totalLevel = _playerDataController->LocalizedLevel(),
        .isChapterComplete = chapter && Progress().level >= chapter->MaxCrosswordLevel(),
        .isCleanWin = _isCleanWin,
        .happiness = LevelHappiness(),
    };
}

Happiness LevelComponent::LevelHappiness() const {
    // Without the points controller, the happiness stored with the player is used.
    const IHappinessPointsController* happiness = _featureProvider->HappinessPointsController();
    return happiness ? happiness->Happiness() : Happiness{_playerDataController->PlayerData().happiness};
}

// Paid in the frame that counts the level's last word, so that the one commit holds both: a game that is quit
// or killed while the greeting or the level-complete screen is up has lost nothing. From here on the coins
// counter shows the old amount until the coins fly in. Gives the level's reward, besides the bonus words.
Reward LevelComponent::CreditLevel(const GameResult& result) {
    const int bonusCoins = vocabularyComponent->AdditionalWords().empty() ? 0 : vocabularyComponent->Reward();
    const Reward reward = LevelReward(_gameData->ChapterSettings(), result);
    _playerDataController->CollectReward({Reward{RewardType::Coins, bonusCoins}, reward}, true);
    return reward;
}

// Only the picture: the coins are in the wallet already, but the level's own are still to fly in.
Routine LevelComponent::ShowBonusWordsPaid(int levelCoins) {
    vocabularyComponent->CollectRewardAnim();
    // With 100 coins before, 10 for bonus words and 25 for the level, the wallet already holds
    // 135. The counter is sent to 135 - 25 = 110, which leaves 25 to fly in later. Without a
    // counter, the bank's animation and the pause remain.
    if (_coinsUiComponent) {
        co_await WaitCallback([this, levelCoins](Action done) {
            const int coins =
                MathUtil::SaturatingSubtract(_playerDataController->PlayerData().coins, levelCoins);
            _coinsUiComponent->UpdateCoins(coins, vocabularyComponent->PivotPos(), done);
        });
    }
    co_await WaitSeconds(kPause);
}

void LevelComponent::OnBackBtnClick() {
    if (IsInputEnable() && !IsPickerOpen() && !_isShowHideRunning) StartRoutine(LeaveSequence());
}

Routine LevelComponent::LeaveSequence() {
    BeginLeaving();
    _playerDataController->UpdateHappiness(LevelHappiness().Total());
    _playerDataController->UpdateRemotePlayer();

    using enum ButterflyViewState;
    // A catch under way is seen through to its end; a butterfly that is still flying or sitting is
    // cancelled and sent off. In other states the view is left to HideViews.
    if (IsButterfly(IsCatching)) {
        co_await WaitForButterflyCatch();
    } else if (IsButterfly(ButterflyActivated) && IsButterfly(IsFlying | IsSitting)) {
        butterflyViewComponent->OnCanceled();
        butterflyViewComponent->FlyAway();
    }

    UnregisterCoinsMaster();
    // Leaving costs the combo streak; FinishSequence does not touch it.
    comboViewComponent->DropStreak();
    HideViews();
    co_await WaitSeconds(kPause);

    UnsubscribeButterflyController();
    SetActive(false);
    _isShowHideRunning = false;
    _eventDispatcher->TriggerEvent(events::kGameShowHomeRequest, {this});
}

void LevelComponent::BeginLeaving() {
    _isShowHideRunning = true;
    SetScreenInput(false);
    SetInputEnable(false);
    // Queued commands, a hint nudge or the last word's highlight could otherwise act on views that
    // are being hidden.
    _commandBuffer.Stop();
    _nudge.ForceResetHintOffer();
    TryStopSelectLastWordProcess();
}

void LevelComponent::HideViews() {
    topBarComponent->Hide();
    HideTitleLabel();
    gridComponent->Hide();
    wheelComponent->Hide();
    comboViewComponent->Hide();
    randomLetterHintComponent->Hide();
    flowerHintComponent->Hide();
    magnifierBtnComponent->Hide();
    vocabularyComponent->Hide();
    adsBtn->Hide();
    if (butterflyViewComponent) butterflyViewComponent->Hide();
    backgroundSoundComponent->Stop();
}

}  // namespace qv::game
