/*
 * Takes the player off the level-complete screen, by way of an interstitial after a level or of
 * the collected gift after a chapter. Both ways end in Hide, which runs HideRoutine or, when no
 * next level exists, keeps the screen open. _isShowHideRunning keeps showing and hiding from
 * overlapping, and _onOtherNextBtn holds the step that a wish from outside the buttons sets off.
 * Input goes off before a wait, so a path that stays on the screen has to switch it on again.
 */
#include <array>

#include "core/ads/ad_units.h"
#include "core/ads/ads_dialogs.h"
#include "core/ads/i_ads_manager.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/events/event_names.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/i_feature_provider.h"
#include "core/features/minigames/i_minigames_controller.h"
#include "core/features/minigames/i_minigames_launcher_dialog.h"
#include "core/features/notices/notice_dialogs.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/sound/sound_behaviour.h"
#include "core/view/button_behaviour.h"
#include "core/view/i_top_bar_component.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"
#include "game/level_complete/level_complete_component.h"
#include "game/widgets/progress_component.h"

namespace qv::game {

namespace {

constexpr auto kInterstitialPlacement = AdsPlacementType::AdsOnLevelComplete;
// An index into the sound list that BuildLevelComplete gives to soundComponent, where
// "level_start" comes first.
constexpr int kStartLevelSound = 0;

}  // namespace

// --- After a level: the next button, perhaps by way of an interstitial

int LevelCompleteComponent::NextLevelNumber() const {
    // Level 41 gives 42; at the largest int the number stays where it is instead of overflowing.
    return MathUtil::SaturatingAdd(_playerData->LocalizedLevel(), 1);
}

// Run early in the show, so that an ad which is not ready can load while the animations play.
// Without an ads manager _canShowAds becomes false, and NextLevel relies on that.
void LevelCompleteComponent::CheckInterstitial() {
    _canShowAds = _adsManager && _adsManager->IsInterstitialTime(NextLevelNumber());
    IInterstitial* interstitial =
        _canShowAds ? _adsManager->GetInterstitial(kInterstitialPlacement) : nullptr;
    if (interstitial && !interstitial->IsReady()) interstitial->Preload();
}

// _canShowAds has to be tested first, because it stands in for the null check of _adsManager. An
// ad that is due but not ready is reported as failed and does not hold the player up.
void LevelCompleteComponent::NextLevel() {
    // Asked again, because no-ads can be bought from this very screen.
    if (!_canShowAds || !_adsManager->IsInterstitialTime(NextLevelNumber())) return Hide();

    IInterstitial* interstitial = _adsManager->GetInterstitial(kInterstitialPlacement);
    if (!interstitial || !interstitial->IsReady()) {
        if (_analytics) _analytics->InterstitialFail();
        return Hide();
    }
    // Input stays off until Hide, which gives it back only if the screen stays. Both handlers are
    // added before Show, so that an early failure is not missed.
    SetInputEnable(false);
    interstitial->OnClosed.Add(this, &LevelCompleteComponent::OnInterstitialClose);
    interstitial->OnFailed.Add(this, &LevelCompleteComponent::LeaveInterstitial);
    interstitial->Show();
}

void LevelCompleteComponent::OnInterstitialClose() {
    if (_analytics) _analytics->InterstitialSuccess();
    LeaveInterstitial();
}

void LevelCompleteComponent::LeaveInterstitial() {
    // NextLevel adds the handlers for each ad it shows, so they are dropped here before they can
    // pile up.
    _adsManager->GetInterstitial(kInterstitialPlacement)->ResetSubscriptions();
    CallAfter(*this, 0.2, [this] { Hide(); });
}

// --- After a chapter: the gift, collected as it is or doubled

void LevelCompleteComponent::CollectReward() {
    // Otherwise the delayed collect01Btn could still pop up after CollectProcess has hidden the
    // buttons.
    _awaitCollectBtnProcess.Stop();
    StartRoutine(CollectProcess());
}

// Moves no money, since the gift is already paid. Only buttons that are up are waited for; after a
// doubling that leaves x2RewardBtn, as DoubleProcess has removed collect01Btn.
Routine LevelCompleteComponent::CollectProcess() {
    SetInputEnable(false);
    const std::array buttons{collect01Btn, collect02Btn, x2RewardBtn};
    for (IButtonComponent* button : buttons) {
        if (button->IsActive()) co_await button->WaitHide();
    }
    co_await progressComponent->WaitClaimChapterReward(_coinsUi);
    Hide();
}

void LevelCompleteComponent::DoubleReward() {
    _awaitCollectBtnProcess.Stop();
    // Shown without its delay, so that the plain gift can still be collected if there is no viewer
    // or the video brings no reward.
    collect01Btn->ShowImmediately();
    if (_analytics) _analytics->RewardedVideoRequestOnChapterComplete();
    auto* viewer = _dialogFactory->GetDialog<IRewardedVideoView>();
    if (!viewer) return;

    // Off from the tap on: the gift must not be collected, and the screen left, while the video loads.
    SetInputEnable(false);
    viewer->SetPlacement(AdsPlacementType::RVOnChapterComplete)
        ->SetWatchResultsOnClosed(Guard([this] { StartRoutine(DoubleProcess()); }),
                                  Guard([this] { SetInputEnable(true); }))
        ->Show();
}

Routine LevelCompleteComponent::DoubleProcess() {
    if (_analytics) _analytics->RewardedVideoSuccessOnChapterComplete();
    // The second of the chapter's gift; the first came with the level's last word.
    _playerData->CollectReward(_levelReward, true);
    // Must come before CollectProcess, whose claim animation is given no amount and goes by what
    // the progress component holds.
    progressComponent->IncreaseReward(_levelReward.amount);
    collect01Btn->HideImmediately();
    co_await CollectProcess();
}

// --- Wishes to go on that come from the heart or from a feature's dialog

void LevelCompleteComponent::OnStartLevelIntent() {
    // A wish that comes during the show waits for its end, because Hide would ignore it now.
    if (_isShowHideRunning) {
        _onShowComplete = [this] { OnNextLevelIntent(); };
    } else {
        OnNextLevelIntent();
    }
}

void LevelCompleteComponent::OnNextLevelIntent() {
    // Emptied before the call, so that a second wish cannot run the same step twice. Without a
    // next level it is filled again, so that later wishes still get an answer.
    Call(std::exchange(_onOtherNextBtn, nullptr));
    if (!_isNextLevelExists) _onOtherNextBtn = [this] { NextLevel(); };
}

// --- Hiding

void LevelCompleteComponent::Hide() {
    if (_isShowHideRunning || !container->IsActive()) return;
    if (_isNextLevelExists) {
        StartRoutine(HideRoutine());
        return;
    }
    // The screen stays open here. After a chapter the next button has not been shown yet, so it is
    // brought up now as the way to try again.
    SetInputEnable(true);
    _onOtherNextBtn = [this] { NextLevel(); };
    if (!nextBtn->IsActive()) nextBtn->Show();
    if (auto* dialog = _dialogFactory->GetDialog<INoLevelsDialog>()) dialog->Show();
}

Routine LevelCompleteComponent::HideRoutine() {
    _isShowHideRunning = true;
    _eventDispatcher->TriggerEvent(events::kGameLevelCompleteScreenHideBegin, {this});
    SetInputEnable(false);
    // Asked while the screen is still fully visible; the answer decides below whether the next
    // level is requested.
    const bool isMinigameRequested = co_await OfferMinigame();

    backgroundSoundComponent->Stop();
    soundComponent->Play(kStartLevelSound);
    StopListeningToQuests();
    // The counter stays up when the next level continues the same chapter.
    if (_coinsUi && (isMinigameRequested || _playerData->NextLevelIsNewChapter())) _coinsUi->Hide();
    topBarComponent->Hide();
    featureButtons.Hide();
    co_await tween::Fade(*canvasGroup, 0, 0.25f);

    Close();
    // Cleared before the request goes out, as Show does nothing while the flag is set.
    _isShowHideRunning = false;
    if (!isMinigameRequested) _eventDispatcher->TriggerEvent(events::kGameShowLevelRequest, {this});
}

// Whether the player took the offer, if there was one.
Task<bool> LevelCompleteComponent::OfferMinigame() {
    const IMinigamesController* minigames = _features->MinigamesController();
    if (!minigames || !minigames->IsEnableNow()) co_return false;
    auto* dialog = _dialogFactory->GetDialog<IMinigamesLauncherDialog>();
    if (!dialog) co_return false;
    // The routine sleeps until one of the two handlers calls done, so both are attached before the
    // dialog is shown.
    co_return co_await WaitResult<bool>([dialog](std::function<void(bool)> done) {
        dialog->AppendToCancelEvent([done] { done(false); }).AppendToPlayEvent([done] { done(true); }).Show();
    });
}

}  // namespace qv::game
