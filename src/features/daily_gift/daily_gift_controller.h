#pragma once

#include <algorithm>

#include "core/components/base_behaviour.h"
#include "core/features/daily_gift/i_daily_gift_controller.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"

namespace qv {
struct AppStatusEvent;
class IDialogFactory;
class IEventDispatcher;
class IGameData;
class INotificationManager;
class IPlayerDataController;
class ITimeController;
}  // namespace qv

namespace qv::daily_gift {

// Climbs the ladder a day when 24 to 48 hours have passed since the last gift, and starts it again after
// a longer absence. The dialog pays.
class DailyGiftController final : public BaseBehaviour, public IInitializable, public IDailyGiftController {
public:
    struct Data {
        static constexpr std::string_view kKey =
            "modules.game.features.dailyGift.controllers.DailyGiftController+Data";
        static constexpr int kMinDayCount = 1;
        static constexpr int kMaxDayCount = 7;

        std::int64_t utcDate = 0;  // when the last gift was shown, in Unix seconds; 0 for never
        int dayCount = 0;
        QV_FIELDS(utcDate, dayCount)

        void InitProgress(std::int64_t now) { *this = {now, kMinDayCount}; }
        void UpdateProgress(std::int64_t now) {
            *this = {now, dayCount < kMaxDayCount ? dayCount + 1 : kMinDayCount};
        }
        int DayCount() const { return std::max(dayCount, kMinDayCount); }
        int NextDayCount() const { return DayCount() < kMaxDayCount ? DayCount() + 1 : kMinDayCount; }
    };

    void Initialize() override;
    bool TryShow() override;

private:
    bool TryAdvanceDay();
    void ShowDailyGiftDialog();
    void OnCloseDailyGiftDialog();
    void TryScheduleNotificationRequest();
    void OnAppStatusChanged(const AppStatusEvent& event);

    StorageDataProvider<Data> _data;

    Service<IDialogFactory> _dialogFactory;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IGameData> _gameData;
    Service<INotificationManager> _notifications;
    Service<IPlayerDataController> _playerDataController;
    Service<ITimeController> _timeController;
};

}  // namespace qv::daily_gift
