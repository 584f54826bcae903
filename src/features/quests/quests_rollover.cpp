#include <fmt/format.h>

#include "features/quests/quests_component.h"

namespace qv::quests {

void QuestsComponent::Initialize() {
    // Switching the feature off lets a month that has begun run to its end.
    if (Settings().isEnable || _data->IsInMonthOf(_timeController->ActualTime())) StartRoutine(StartUp());
}

Routine QuestsComponent::StartUp() {
    Adopt(co_await RunOnWorker([data = _data.Data(), days = _content.dailyQuests]() mutable {
        data.Validate(days);
        return data;
    }));
    SaveWithEvent();

    ListenToPlayer();
    _timeController->OnDayChanged.Add(this, &QuestsComponent::OnDayChanged);
    _updates = StartRoutine(RunUpdates());
}

void QuestsComponent::OnDayChanged() {
    _counters.Clear();
    if (_activeProgress) std::exchange(_activeProgress, nullptr)->SetExpired();
    _isDayChanged = true;
    if (!_updates.IsRunning()) _updates = StartRoutine(RunUpdates());
}

// One at a time: a day change that comes during an update waits behind it.
Routine QuestsComponent::RunUpdates() {
    do {
        if (std::exchange(_isDayChanged, false)) co_await CloseDialog();
        co_await UpdateQuestsProgress();
    } while (_isDayChanged);
}

// A dialog ignores Hide while it is opening, so it is asked until it has gone.
Routine QuestsComponent::CloseDialog() {
    const Handle<IQuestsDialog> dialog = _dialogFactory->GetDialog<IQuestsDialog>();
    while (dialog && dialog->IsOpened()) {
        dialog->Hide();
        co_await NextFrame();
    }
}

Routine QuestsComponent::UpdateQuestsProgress() {
    const DateTime today = _timeController->ActualTime().Date();
    const bool isUnlocked = _playerDataController->LocalizedLevel() >= Settings().levelRequired;
    std::optional<Data> rolled =
        co_await RunOnWorker([data = _data.Data(), content = _content, today, isUnlocked]() mutable {
            return data.RollOver(content, today, isUnlocked) ? std::optional(data) : std::nullopt;
        });
    if (rolled) {
        Adopt(std::move(*rolled));
        _data.Save();
    }
    if (_isDayChanged) co_return;

    if (_data->currentProgress) {
        _activeProgress = std::make_shared<ConcreteMonthlyQuestModel>(
            _content, _data.Data(), _data->GetStoredDate(), _data->isMonthlyBadgeShown);
        InitQuests();
    } else if (_analyticsManager) {
        _analyticsManager->Debug("QuestsComponent", fmt::format("No quests for day {}", today.Day()));
    }
    OnQuestsChanged.Invoke();
}

// Takes over a worker's copy. The badge is all that can have changed meanwhile, as there was no month.
void QuestsComponent::Adopt(Data data) {
    data.isMonthlyBadgeShown = _data->isMonthlyBadgeShown;
    _data.Data() = std::move(data);
}

void QuestsComponent::SaveWithEvent() {
    _data.Save();
    OnQuestsChanged.Invoke();
}

}  // namespace qv::quests
