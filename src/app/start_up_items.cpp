#include "app/start_up_items.h"

#include "app/dialogs.h"
#include "app/features.h"
#include "core/debug/debug_controller.h"
#include "core/events/event_dispatcher.h"
#include "core/game_data/game_data_controller.h"
#include "core/input/input_manager.h"
#include "core/player/player_data_controller.h"
#include "core/scenes/scene_manager.h"
#include "core/settings/settings_manager.h"
#include "core/settings/user_data_controller.h"
#include "core/time/time_controller.h"
#include "core/tools/tools_manager.h"
#include "core/tools/vibration_manager.h"
#include "core/update/update_controller.h"
#include "market/ads/ads_manager.h"
#include "market/purchases/market_manager.h"
#include "online/analytics/analytics_manager.h"
#include "online/api/api_service_component.h"
#include "online/cloud/cloud_controller.h"
#include "online/net/net_manager.h"
#include "online/notifications/mobile_notification_manager.h"
#include "ui/localization/localization_controller.h"
#include "ui/resources/resource_manager.h"
#include "ui/sound/sound_manager.h"

namespace qv {

std::vector<BootstrapModel> MajorItems() {
    return {
        StartUpItem<UpdateController>(),
        StartUpItem<EventDispatcher>(),
        StartUpItem<TimeController>(),
        StartUpItem<DebugController>(),
    };
}

// Items hear OnInitializationCompleted in this order, so each group comes after those that it uses there.
std::vector<BootstrapModel> InitItems() {
    return {
        // The device and the player's settings
        StartUpItem<SettingsManager>(),
        StartUpItem<UserDataController>(),
        StartUpItem(BuildSceneManager),
        StartUpItem<InputManager>(),
        StartUpItem<VibrationManager>(),
        StartUpItem<ToolsManager>(),

        // The network and the cloud, whose remote values the game data reads
        StartUpItem<online::NetManager>(),
        StartUpItem(online::BuildCloudController),

        // Resources, texts, sound and dialogs
        StartUpItem<ResourceManager>(),
        StartUpItem<LocalizationController>(),
        StartUpItem<SoundManager>(),
        StartUpItem(BuildDialogFactory),

        // The game's and the player's data
        StartUpItem<GameDataController>(),
        StartUpItem<PlayerDataController>(),

        // The game server, analytics and notifications
        StartUpItem<online::ApiServiceComponent>(),
        StartUpItem(online::BuildAnalyticsManager),
        StartUpItem(online::BuildNotificationManager),

        // The store and advertising
        StartUpItem<market::AdsManager>(),
        StartUpItem(market::BuildMarketManager),

        // Last, so that a feature finds every service when it is enabled
        StartUpItem(BuildFeatures),
    };
}

}  // namespace qv
