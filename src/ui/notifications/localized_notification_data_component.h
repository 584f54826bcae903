#pragma once

#include "core/online/notification_data_component.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"

namespace qv {

class IGameData;
class IPlayerDataController;

// Repeats no text until it has used all of a list, across launches too. It starts with the reminders of
// config/notification_texts.json.
class LocalizedNotificationDataComponent final : public NotificationDataComponent {
public:
    struct Data {
        static constexpr std::string_view kKey =
            "modules.localization.view.LocalizedNotificationDataComponent+Data";

        std::vector<int> usedDefaultIndexes;
        std::vector<int> usedDailyGiftIndexes;
        QV_FIELDS(usedDefaultIndexes, usedDailyGiftIndexes)
    };

    LocalizedNotificationDataComponent();

    const Notification& DefaultNotification() const override { return defaultNotification; }
    const Notification& DailyGiftNotification() const override { return dailyGiftNotification; }

    // Names the level to play and a word that is still to be found in it.
    std::string GetRandomDefaultMessage() override;
    std::string GetRandomDailyGiftMessage(int day) override;

    NotificationModel defaultNotification;
    NotificationModel dailyGiftNotification;

private:
    std::vector<int> FreshIndexes(std::vector<int>& used, std::size_t messageCount);
    std::string ChooseDefaultMessage();

    StorageDataProvider<Data> _data;
    Service<IGameData> _gameData;
    Service<IPlayerDataController> _playerData;
};

}  // namespace qv
