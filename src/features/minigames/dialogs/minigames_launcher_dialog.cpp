/*
 * Offers the next minigame and turns the player's answer into one of two requests, raised once the
 * dialog has hidden. Playing and declining exclude each other: each drops the other's callbacks
 * before running its own. When there is nothing to offer, the showing is cancelled and counts as a
 * refusal.
 */
#include "features/minigames/dialogs/minigames_launcher_dialog.h"

#include "core/events/event_names.h"
#include "core/features/i_feature_provider.h"
#include "core/features/minigames/i_minigames_controller.h"
#include "features/minigames/minigame_rules.h"

namespace qv::minigames {

IMinigamesLauncherDialog& MinigamesLauncherDialog::AppendToCancelEvent(Action callback) {
    // An empty callback is skipped, which also keeps IsEmpty in Decline truthful.
    if (callback) _onCancel.Add(std::move(callback));
    return *this;
}

IMinigamesLauncherDialog& MinigamesLauncherDialog::AppendToPlayEvent(Action callback) {
    if (callback) _onPlay.Add(std::move(callback));
    return *this;
}

void MinigamesLauncherDialog::AddListeners() {
    DialogComponent::AddListeners();
    playBtn->ClickAction.Add(this, &MinigamesLauncherDialog::OnPlayButton);
}

void MinigamesLauncherDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    playBtn->ClickAction.RemoveAll(this);
}

void MinigamesLauncherDialog::OnWillShow() {
    const IMinigamesController* controller = Service<IFeatureProvider>()->MinigamesController();
    // A missing controller, a disabled feature and a missing minigame all end up as null here.
    const Minigame* minigame =
        controller && controller->IsEnableNow() ? controller->GetNextMinigameData() : nullptr;
    if (minigame) {
        rewardTf->Apply(ValueParam(CoinsOnOffer(*minigame)));
    } else {
        isShowCanceled = true;
        Decline();
    }
}

void MinigamesLauncherDialog::OnPlayButton() {
    if (isShowHideRunning) return;
    _onCancel.Clear();
    _onPlay.InvokeOnce();
    // Registered before Hide, so the listener is in place when hiding completes.
    RaiseOnceHidden(events::kMinigameShowLevelRequest);
    Hide();
}

void MinigamesLauncherDialog::OnCancelButton() {
    if (isShowHideRunning) return;
    Decline();
    Hide();
}

// A caller that listens for the refusal asks for the next level itself.
void MinigamesLauncherDialog::Decline() {
    // Has to be asked before the signal is invoked, as InvokeOnce leaves it empty.
    if (_onCancel.IsEmpty()) RaiseOnceHidden(events::kGameShowLevelRequest);
    _onPlay.Clear();
    _onCancel.InvokeOnce();
}

void MinigamesLauncherDialog::RaiseOnceHidden(EventName<BaseEvent> request) {
    OnHideComplete.Add(this, [this, request] { _eventDispatcher->TriggerEvent(request, {this}); });
}

}  // namespace qv::minigames
