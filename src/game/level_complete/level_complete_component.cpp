/*
 * Connects the level-complete screen to its buttons, to the dialogs and to the coins counter, and
 * takes it down. Dismiss is the abrupt way out: it stops the routines, the sound and the quest
 * listener, then leaves the rest to Close. While the screen is the counter's master, changes of
 * input or sorting order are passed on to the counter. The top bar's handlers open dialogs and
 * leave the screen up.
 */
#include "game/level_complete/level_complete_component.h"

#include "core/dialogs/i_dialog_factory.h"
#include "core/events/app_events.h"
#include "core/events/event_names.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/dictionary/i_dictionary_controller.h"
#include "core/features/feedback/feedback_dialogs.h"
#include "core/features/i_feature_provider.h"
#include "core/features/quests/i_quests_controller.h"
#include "core/features/settings/settings_dialogs.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/sound/sound_behaviour.h"
#include "core/util/math_util.h"
#include "core/view/button_behaviour.h"
#include "core/view/i_top_bar_component.h"
#include "core/view/sortable_ui_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "game/widgets/lobby_actions.h"
#include "game/widgets/progress_component.h"
#include "game/widgets/score_component.h"

namespace qv::game {

void LevelCompleteComponent::AddListeners() {
    using Self = LevelCompleteComponent;
    nextBtn->ClickAction.Add(this, &Self::NextLevel);
    x2RewardBtn->ClickAction.Add(this, &Self::DoubleReward);
    collect01Btn->ClickAction.Add(this, &Self::CollectReward);
    collect02Btn->ClickAction.Add(this, &Self::CollectReward);
    topBarComponent->OnSettingsButtonClick.Add(this, &Self::OnSettingsButton);
    topBarComponent->OnDictionaryButtonClick.Add(this, &Self::OnDictionaryButton);
    topBarComponent->OnFeedbackButtonClick.Add(this, &Self::OnFeedbackButton);
    scoreComponent->OnClick.Add(this, &Self::OnScoreButton);
    _eventDispatcher->AddListener(events::kUiDialogShow, this, &Self::OnDialogShow);
    _playerData->CheatSkinChanged.Add(this, &Self::Dismiss);
}

void LevelCompleteComponent::RemoveListeners() {
    for (IButtonComponent* button : {nextBtn, x2RewardBtn, collect01Btn, collect02Btn}) {
        button->ClickAction.RemoveAll(this);
    }
    topBarComponent->OnSettingsButtonClick.RemoveAll(this);
    topBarComponent->OnDictionaryButtonClick.RemoveAll(this);
    topBarComponent->OnFeedbackButtonClick.RemoveAll(this);
    scoreComponent->OnClick.RemoveAll(this);
    // The services may be null by now and are tested; the buttons, the top bar and the score must
    // still exist.
    if (_playerData) _playerData->CheatSkinChanged.RemoveAll(this);
    if (_eventDispatcher) {
        _eventDispatcher->RemoveListener(events::kUiDialogShow, this, &LevelCompleteComponent::OnDialogShow);
    }
}

void LevelCompleteComponent::OnDisable() {
    ContainerComponent::OnDisable();
    Dismiss();
}

// Off the screen at once and with no request for a level, as after a tester's jump.
void LevelCompleteComponent::Dismiss() {
    // OnDisable leads here as well, so a call for a screen that is already down must do nothing.
    if (!container->IsActive()) return;
    StopAllRoutines();
    // A show or hide that was stopped halfway can't clear the flag itself.
    _isShowHideRunning = false;
    backgroundSoundComponent->Stop();
    StopListeningToQuests();
    Close();
}

// Takes down only what is visible, along with the hold on the counter. Routines, sound and the
// quest listener are the caller's to stop first, as Dismiss does.
void LevelCompleteComponent::Close() {
    sortableUiComponent->OnSortingOrderChanged.RemoveAll(this);
    if (_coinsUi) _coinsUi->Unregister(this);
    scoreComponent->HideImmediately();
    progressComponent->HideImmediately();
    SetActive(false);
}

void LevelCompleteComponent::StopListeningToQuests() {
    // Tests the provider before the controller, as either may be absent.
    if (IQuestsController* quests = _features ? _features->QuestsController() : nullptr) {
        quests->OnStartLevelIntent.RemoveAll(this);
    }
}

void LevelCompleteComponent::SetInputEnable(bool isEnable) {
    canvasGroup->SetBlocksRaycasts(isEnable);
    // The counter can be pressed only while the screen takes input, so it has to hear of each
    // change.
    UpdateCoinsUiIfMaster();
}

// --- The coins counter

void LevelCompleteComponent::TakeCoinsUi() {
    if (_coinsUi) _coinsUi->Register(this);
    // Removed before it is added, so taking the counter again leaves one handler and not two.
    sortableUiComponent->OnSortingOrderChanged.RemoveAll(this);
    sortableUiComponent->OnSortingOrderChanged.Add(this, &LevelCompleteComponent::UpdateCoinsUiIfMaster);
}

void LevelCompleteComponent::UpdateCoinsUiIfMaster() {
    // Another screen may hold the counter, and its settings are not ours to change.
    if (_coinsUi && _coinsUi->IsCurrentMaster(this)) OnCoinsUiUpdate();
}

int LevelCompleteComponent::SortingOrder() const {
    return sortableUiComponent->SortingOrder();
}

void LevelCompleteComponent::Configure() {
    _coinsUi->DefaultBehaviour();
    OnCoinsUiUpdate();
    // Read before Show below, which would make the answer true every time.
    const bool wasShown = _coinsUi->IsShown();
    _coinsUi->SetBadgeEnable(true).SetUpdateOnEnable(true).Show();
    // A counter that comes back shows the wallet, which holds the level's reward before its coins have flown.
    if (!wasShown && _coinsOnTheirWay > 0) {
        // With 500 coins in the wallet and 25 still to fly, the counter starts at 475 and the
        // flight brings it to the full sum. A counter that was already up is left alone, or its
        // number would jump back.
        _coinsUi->SetCoins(MathUtil::SaturatingSubtract(_playerData->PlayerData().coins, _coinsOnTheirWay));
    }
}

void LevelCompleteComponent::OnCoinsUiUpdate() {
    // One above the screen's own order, so 20 gives 21. Needs a counter, which
    // UpdateCoinsUiIfMaster tests before it calls.
    _coinsUi->SetInteractive(canvasGroup->BlocksRaycasts()).SetSortingOrder(SortingOrder() + 1);
}

// --- Buttons and dialogs that leave the screen up

void LevelCompleteComponent::OnSettingsButton() {
    if (auto* dialog = _dialogFactory->GetDialog<ISettingsDialog>()) dialog->Show();
}

void LevelCompleteComponent::OnFeedbackButton() {
    if (auto* dialog = _dialogFactory->GetDialog<IFeedbackDialog>()) dialog->Show();
}

void LevelCompleteComponent::OnDictionaryButton() {
    IDictionaryController* dictionary = _features->DictionaryController();
    // With the feature absent or switched off the press does nothing and isn't reported.
    if (!dictionary || !dictionary->IsEnable()) return;
    if (_analytics) _analytics->DictionaryShow("icon");
    dictionary->ShowDictionaryDialog();
}

// With no leaderboard to show or to explain, the heart is one more way to the next level.
void LevelCompleteComponent::OnScoreButton() {
    // False means that nothing was shown, so the press must not go to waste.
    if (!TryShowLeaderboard(_features->LeaderboardController(), _playerData->LocalizedLevel()))
        OnNextLevelIntent();
}

void LevelCompleteComponent::OnDialogShow(const DialogEvent& event) {
    // The listener stays on while the screen is hidden, so a dialog shown then has to be ignored.
    if (container->IsActive()) YieldToDialog(event, *nextBtn, Guard([this] { OnStartLevelIntent(); }));
}

}  // namespace qv::game
