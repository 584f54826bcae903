/*
 * Decides when a daily gift is due, moves the saved day on and opens the dialog with it. TryShow
 * runs on request and again when the app becomes active, and goes on only from the home screen.
 * The progress in _data is saved before the dialog opens, and the dialog and the reminder then
 * read the day from it. When the dialog closes, the player may be asked about notifications and
 * the controller's own OnHideComplete fires.
 */
#include "features/daily_gift/daily_gift_controller.h"

#include "core/dialogs/i_dialog_factory.h"
#include "core/events/app_events.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/daily_gift/daily_gift_config.h"
#include "core/features/daily_gift/i_daily_gift_dialog.h"
#include "core/game_data/i_game_data.h"
#include "core/online/i_notification_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/time/i_time_controller.h"
#include "core/time/time_util.h"
#include "engine/base/log.h"

namespace qv::daily_gift {

namespace {

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

const DailyGiftSettings& Settings() {
    return Config<DailyGiftConfig>().Settings();
}

}  // namespace

void DailyGiftController::Initialize() {
    _eventDispatcher->AddListener(events::kAppStatusChanged, this, &DailyGiftController::OnAppStatusChanged);
}

void DailyGiftController::OnAppStatusChanged(const AppStatusEvent& event) {
    if (event.isActive) TryShow();
}

// The home screen waits for the dialog to close, so the answer is true only if it is really up.
bool DailyGiftController::TryShow() {
    const bool isHome = _gameData && _gameData->SharedData().ScreenTrigger() == ScreenTriggerType::Home;
    if (!isHome || !Settings().isEnable || Settings().dailyGifts.empty()) return false;

    // Stays false on an early return from the lambda, so a missing dialog or a gift that is not
    // due reads as not shown.
    bool isShown = false;
    log::Catching("DailyGiftController", [&] {
        const auto* dialog = _dialogFactory->GetDialog<IDailyGiftDialog>();
        // The dialog is looked up first: TryAdvanceDay saves, and without a dialog the day would
        // be used up with nothing shown.
        if (!dialog || !TryAdvanceDay()) return;
        ShowDailyGiftDialog();
        isShown = dialog->IsOpened();
    });
    return isShown;
}

// Counts elapsed seconds, not calendar days. With now at 1,000,000 the limits are 827,200 and
// 913,600: a last gift at 900,000 moves on a day, one at 827,200 starts again at day 1, and one at
// 950,000 is too recent. A saved time later than now also gives false.
bool DailyGiftController::TryAdvanceDay() {
    const std::int64_t now = TimeUtil::ToSecondsUts(_timeController->ActualTime());
    if (_data->utcDate == 0 || _data->utcDate <= now - 2 * kDaySeconds) {
        _data->InitProgress(now);
    } else if (_data->utcDate <= now - kDaySeconds) {
        _data->UpdateProgress(now);
    } else {
        return false;
    }
    _data.Save();
    return true;
}

void DailyGiftController::ShowDailyGiftDialog() {
    auto* dialog = _dialogFactory->GetDialog<IDailyGiftDialog>();
    if (!dialog) return;

    // Left open since an earlier day: the new gift follows as soon as it has closed.
    if (dialog->IsOpened()) {
        // Clearing first keeps repeated calls from queuing the dialog twice. It also drops
        // OnCloseDailyGiftDialog for the old gift, so those waiting on the controller hear only
        // after the new one closes.
        dialog->OnHideComplete.RemoveAll(this);
        dialog->OnHideComplete.Add(this, &DailyGiftController::ShowDailyGiftDialog);
        return;
    }
    dialog->OnHideComplete.Add(this, &DailyGiftController::OnCloseDailyGiftDialog);
    dialog->Set(_data->DayCount(), Settings().dailyGifts).Show();
    TryScheduleNotificationRequest();
}

void DailyGiftController::OnCloseDailyGiftDialog() {
    if (_notifications && !_notifications->IsNotificationsAccepted()) {
        _notifications->AskForDailyGiftNotifications(_playerDataController->LocalizedLevel(),
                                                     Guard([this] { TryScheduleNotificationRequest(); }),
                                                     nullptr);
    }
    // Does not wait for the player's answer to the notification question; that comes back through
    // the callback above.
    OnHideComplete.InvokeOnce();
}

void DailyGiftController::TryScheduleNotificationRequest() {
    if (!_notifications || !_notifications->CanScheduleNotifications()) return;
    // The reminder falls due 24 hours after the last gift, the first second at which TryAdvanceDay
    // would grant another.
    const DateTime due = TimeUtil::ToLocalTime(TimeUtil::ToDateTimeUtc(_data->utcDate + kDaySeconds));
    _notifications->ScheduleDailyGiftNotifications(due, _data->NextDayCount());
}

}  // namespace qv::daily_gift
