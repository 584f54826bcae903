/*
 * Plays the level-complete screen from its opening until the player may press a button. Show
 * stores the result and the reward and starts ShowRoutine, which resets the screen and then awaits
 * the title, the counting, the reward and the follow-up dialogs in turn. Whether the chapter is
 * complete is decided once and picks the title, the buttons and the step kept in _onOtherNextBtn.
 * Input is off from PrepareToShow until the follow-ups are done.
 */
#include "core/events/app_events.h"
#include "core/events/event_names.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/i_feature_provider.h"
#include "core/features/quests/i_quests_controller.h"
#include "core/features/wonder_wheel/i_wonder_wheel_controller.h"
#include "core/game_data/i_game_data.h"
#include "core/levels/chapter.h"
#include "core/levels/chapter_settings.h"
#include "core/online/i_notification_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/sound/sound_behaviour.h"
#include "core/tools/i_tools.h"
#include "core/tooltips/i_tooltip_controller.h"
#include "core/view/button_behaviour.h"
#include "core/view/i_top_bar_component.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "game/level_complete/celebration_component.h"
#include "game/level_complete/level_complete_component.h"
#include "game/widgets/progress_component.h"
#include "game/widgets/score_component.h"

namespace qv::game {

namespace {

// Chapters 1 to 3 offer the single collect button, and doubling starts with chapter 4.
constexpr int kFirstChapterWithDoubling = 4;
constexpr double kCollectButtonDelay = 1.5;

}  // namespace

// A call during a running show or hide is dropped whole, and its callback is not run.
void LevelCompleteComponent::Show(GameResult result, Action callback) {
    if (_isShowHideRunning) return;
    ShowImmediately();
    _gameResult = result;
    _levelReward = LevelReward(_gameData->ChapterSettings(), result);
    // Counts the coins that are paid but not yet seen to arrive; the two Pay routines set it to 0
    // just before the reward is shown. It has to be set before the routine starts, because
    // PrepareToShow takes over the coins counter.
    _coinsOnTheirWay = _levelReward.Coins();
    StartRoutine(ShowRoutine(std::move(callback)));
}

Routine LevelCompleteComponent::ShowRoutine(Action callback) {
    _isShowHideRunning = true;
    PrepareToShow();
    if (!_isFirstShowCompleted) {
        canvasGroup->SetAlpha(0);
        co_await WaitSeconds(0.1);
        _isFirstShowCompleted = true;
    }
    // Needed on later showings too, since HideRoutine leaves the alpha at 0.
    canvasGroup->SetAlpha(1);
    celebration->Prepare();

    const int chapterLength = ChapterLength();
    // In a chapter of 12, task 12 brings the gift and task 11 the next button.
    const bool isChapterComplete = _gameResult.taskId >= chapterLength;
    // The LL makes the sum a long long, so the largest int does not overflow.
    nextLevelTf->Apply(ValueParam(_gameResult.totalLevel + 1LL));
    if (isChapterComplete) {
        _onOtherNextBtn = [this] { CollectReward(); };
    } else {
        CheckInterstitial();
        _onOtherNextBtn = [this] { NextLevel(); };
    }
    co_await WaitSeconds(0.1);

    co_await ShowTitle(isChapterComplete);
    co_await CountUp(chapterLength);
    co_await (isChapterComplete ? PayChapterReward() : PayLevelReward());
    co_await WaitSeconds(0.25);
    co_await RunFollowUps();

    SetInputEnable(true);
    Call(callback);
    // Cleared before the stored wish runs, since that may lead to Hide, which returns at once
    // while the flag is set.
    _isShowHideRunning = false;
    Call(std::exchange(_onShowComplete, nullptr));
}

void LevelCompleteComponent::PrepareToShow() {
    _eventDispatcher->TriggerEvent(events::kGameScreenTriggerChanged,
                                   {{this}, ScreenTriggerType::LevelComplete});
    // A wish stored while the screen was last hiding must not carry over into this showing.
    _onShowComplete = nullptr;
    SetInputEnable(false);

    // The screen has no place in the drawing order, for the coins counter to go by, until it is on.
    SetActive(true);
    TakeCoinsUi();
    backgroundSoundComponent->Play();
    titleTr->SetActive(false);
    topBarComponent->HideImmediately();
    // Clears what the last showing left behind; the Pay routines then bring up only the buttons
    // that fit the result.
    for (IButtonComponent* button : {nextBtn, x2RewardBtn, collect01Btn, collect02Btn})
        button->HideImmediately();
    // Read once per showing; Hide and OnNextLevelIntent go by this stored answer.
    _isNextLevelExists = _playerData->NextTaskExists();
}

// Gives 0 for a chapter that is not in the data, so callers need no null check.
int LevelCompleteComponent::ChapterLength() const {
    const Chapter* chapter = FindChapter(_gameData->ChaptersData(), _gameResult.chapterId);
    return chapter ? chapter->MaxCrosswordLevel() : 0;
}

Routine LevelCompleteComponent::ShowTitle(bool isChapterComplete) {
    // Not awaited, so the celebration runs alongside the title and the counting.
    celebration->Play(_gameResult, isChapterComplete);
    titleTf->SetText(isChapterComplete ? chapterCompleteTerm : levelCompleteTerm).Apply({});
    co_await ScaleAnim(titleTr, {0, 0}, {1, 1}, 0.25f);
    topBarComponent->Show();
    featureButtons.Show();
}

// The bar opens one step behind and then moves up: task 7 of 12 is shown as 6 of 12 first and
// grows to 7. The happiness count likewise starts from the points held before the level.
Routine LevelCompleteComponent::CountUp(int chapterLength) {
    const int done = _gameResult.taskId;
    co_await scoreComponent->WaitShow(_gameResult.happiness.startPoints);
    progressComponent->SetChapter(_gameResult.chapterId);
    co_await progressComponent->WaitShow(done - 1, chapterLength);
    co_await scoreComponent->WaitHappiness(_gameResult.happiness);
    if (ITools* tools = Services::Get<ITools>()) tools->Vibration()->Play(HapticTypes::TripleBeep);
    co_await progressComponent->WaitProgress(done - 1, done, chapterLength);
}

// The level paid its reward with its last word; from here on it is only show.
Routine LevelCompleteComponent::PayLevelReward() {
    _coinsOnTheirWay = 0;
    // A reward below 1 has nothing to fly in, so the next button comes straight away.
    if (_levelReward.amount >= 1) co_await progressComponent->WaitClaimLevelReward(_coinsUi);
    co_await nextBtn->WaitShow();
}

// The chapter's last level paid the gift; the box only shows it, and collecting it flies its coins in.
Routine LevelCompleteComponent::PayChapterReward() {
    _coinsOnTheirWay = 0;
    co_await progressComponent->WaitShowChapterReward(_levelReward);
    // A gift of 0 is not worth doubling and gets the plain button, whatever the chapter.
    if (_gameResult.chapterId >= kFirstChapterWithDoubling && _levelReward.amount > 0) {
        co_await x2RewardBtn->WaitShow();
        // Not awaited, so the follow-ups start meanwhile. The handle is kept for CollectReward and
        // DoubleReward to stop the timer.
        _awaitCollectBtnProcess = CallAfter(*this, kCollectButtonDelay, [this] { collect01Btn->Show(); });
    } else {
        co_await collect02Btn->WaitShow();
    }
}

Routine LevelCompleteComponent::RunFollowUps() {
    _playerData->UpdateRemotePlayer();
    IQuestsController* quests = _features->QuestsController();
    // Drops an earlier subscription first, so that one wish is not heard twice. Listening starts
    // before the dialogs below, and a wish from them is held back until the show is over.
    StopListeningToQuests();
    if (quests) quests->OnStartLevelIntent.Add(this, &LevelCompleteComponent::OnStartLevelIntent);

    if (auto* notifications = Services::Get<INotificationManager>()) {
        // Each follow-up is awaited before the next begins, so they do not open on top of each
        // other; an absent feature is skipped.
        co_await WaitCallback([&](Action done) {
            notifications->OnLevelCompleteNotificationsRequest(NextLevelNumber(), done);
        });
    }
    if (ITooltipController* tooltips = _features->TooltipController()) {
        co_await WaitCallback([&](Action done) { tooltips->CheckLevelCompleteTooltips(done); });
    }
    if (IWonderWheelController* wheel = _features->WonderWheelController()) {
        // done is passed for both outcomes, so the wait ends either way.
        co_await WaitCallback([&](Action done) { wheel->TryAutoShowWonderWheelDialog(done, done); });
    }
    if (quests) co_await WaitCallback([&](Action done) { quests->TryAutoShowQuestsDialog(done, done); });
}

}  // namespace qv::game
