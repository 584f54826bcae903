#include "features/welcome_gift/welcome_gift_component.h"

#include "core/events/level_events.h"
#include "core/util/math_util.h"
#include "features/welcome_gift/welcome_gift_dialog.h"

namespace qv::welcome_gift {

void WelcomeGiftComponent::Initialize() {
    if (_data->isDialogShown) return;
    _eventDispatcher->AddListener(events::kGameLevelFinishBegin, this, &WelcomeGiftComponent::OnGameFinished);
}

const WelcomeGift& WelcomeGiftComponent::WelcomeGift() const {
    return Config<WelcomeGiftSettingsConfig>().Settings();
}

void WelcomeGiftComponent::OnGameFinished(const LevelCompleteEvent& event) {
    if (!WelcomeGift().isEnable) return StopListening();
    if (MathUtil::SaturatingAdd(event.result.totalLevel, 1) != WelcomeGift().levelRequired) return;
    StopListening();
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
    if (!dialog) return Call(onComplete);
    _data->isDialogShown = true;
    _data.Save();
    dialog->OnHideComplete.Add(std::move(onComplete));
    dialog->Set(WelcomeGift().coins).Show();
}

}  // namespace qv::welcome_gift
