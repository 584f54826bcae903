/*
 * Decides when the welcome gift is offered and remembers how far that went. Initialize queues
 * again a gift that was shown but not taken, and listens for finished levels while none has been
 * shown. At the right level OnGameFinished queues a command, which later shows the dialog and
 * saves both flags.
 */
#include "features/welcome_gift/welcome_gift_component.h"

#include "core/events/level_events.h"
#include "core/util/math_util.h"
#include "features/welcome_gift/welcome_gift_dialog.h"

namespace qv::welcome_gift {

void WelcomeGiftComponent::Initialize() {
    if (_data->isUncollected) QueueGift();
    if (_data->isDialogShown) return;
    _eventDispatcher->AddListener(events::kGameLevelFinishBegin, this, &WelcomeGiftComponent::OnGameFinished);
}

const WelcomeGift& WelcomeGiftComponent::WelcomeGift() const {
    return Config<WelcomeGiftSettingsConfig>().Settings();
}

void WelcomeGiftComponent::OnGameFinished(const LevelCompleteEvent& event) {
    if (!WelcomeGift().isEnable) return StopListening();
    // With a levelRequired of 5 this matches a totalLevel of 4. The saturating sum keeps the
    // largest int from overflowing.
    if (MathUtil::SaturatingAdd(event.result.totalLevel, 1) != WelcomeGift().levelRequired) return;
    StopListening();
    QueueGift();
}

void WelcomeGiftComponent::QueueGift() {
    _eventDispatcher->ScheduleEventCommand(
        events::kUiScreenDialogsQueue,
        Command::Make(this, [this](Action onNext) { ScheduleWelcomeGiftDialog(std::move(onNext)); }));
}

void WelcomeGiftComponent::StopListening() {
    _eventDispatcher->RemoveListener(events::kGameLevelFinishBegin, this,
                                     &WelcomeGiftComponent::OnGameFinished);
}

void WelcomeGiftComponent::ScheduleWelcomeGiftDialog(Action onComplete) {
    auto* dialog = _dialogFactory->GetDialog<IWelcomeGiftDialog>();
    // The turn has to be passed on even without a dialog, or the queue would wait for it.
    if (!dialog) return Call(onComplete);
    // Saved before the dialog shows, so that a game closed in the middle finds the gift
    // uncollected at its next start.
    _data->isDialogShown = _data->isUncollected = true;
    _data.Save();
    dialog->OnCollected.Add(this, &WelcomeGiftComponent::OnCollected);
    dialog->OnHideComplete.Add(std::move(onComplete));
    dialog->Set(WelcomeGift().coins).Show();
}

void WelcomeGiftComponent::OnCollected() {
    _data->isUncollected = false;
    _data.Save();
}

}  // namespace qv::welcome_gift
