/*
 * Starts the analytics services, hands events and user properties to them, and keeps the steps
 * that may happen once per stored record. BuildAnalyticsManager supplies the keys, OnInit starts
 * the services, and OnInitializationCompleted reports the launch, subscribes to game events and
 * then declares the manager ready. Events pass through LogEvent, which fans them out and holds
 * back the social copy until that service has started. Off a phone nothing is sent, yet the
 * manager still becomes ready, so code waiting for it goes on.
 */
#include "online/analytics/analytics_manager.h"

#include <fmt/format.h>

#include "core/bootstrap/app_session_data.h"
#include "core/bootstrap/global.h"
#include "core/events/app_events.h"
#include "core/events/i_event_dispatcher.h"
#include "core/online/i_cloud_component.h"
#include "core/online/word_analytics_config.h"
#include "core/player/i_player_data_controller.h"
#include "core/time/time_util.h"
#include "platform/analytics/attribution_tracker.h"
#include "platform/analytics/product_analytics.h"
#include "platform/analytics/social_analytics.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace qv::online {

namespace {

template <class T>
T& Sink() {
    return Platform::Current().Get<T>();
}

}  // namespace

void AnalyticsManager::OnInit(IBootstrapController& controller) {
    // Must come before TryInitSDKs: ActivateSocial reads the session, and it runs at once if the
    // social service is already initialised.
    _appSession = &controller.Session();
    TryInitSDKs();
}

void AnalyticsManager::TryInitSDKs() {
    if (!Global::IsMobilePlatform()) return;
    const bool isIos = Platform::Current().GetDevice().Kind() == PlatformKind::Ios;
    Sink<ProductAnalytics>().Start(isIos ? keys.productAnalyticsKeyIOS : keys.productAnalyticsKeyAndroid);

    const bool getConversionData = !_data->isConversionDataSend;
    // The listener is added before the service starts, so an early answer finds it. Once an answer
    // has been stored, later launches neither listen nor ask.
    if (getConversionData) {
        attributionComponent->OnConversionDataReceived.Add(this, &AnalyticsManager::OnConversionDataReceived);
    }
    isIos ? attributionComponent->InitIOS(keys.appIdIOS, getConversionData)
          : attributionComponent->InitAndroid(getConversionData);

    StartSocial();
}

void AnalyticsManager::StartSocial() {
    // Reached at startup and at each return to the foreground, so the usual case after the first
    // start is activation alone.
    if (Sink<SocialAnalytics>().IsInitialized()) return ActivateSocial();
    Sink<SocialAnalytics>().Initialize(Guard([this] {
        // Activation passes on the tracking consent, so it precedes the queued events; the other
        // order would send them before the consent is applied.
        ActivateSocial();
        _onSocialInitHandle.InvokeOnce();
    }));
}

void AnalyticsManager::ActivateSocial() {
    const IAttPermissionController* consent = _appSession->attPermission;
    // With no permission controller, or where permission is not required, the service's own
    // tracking setting is left as it is.
    if (consent && consent->IsRequired()) Sink<SocialAnalytics>().SetAdvertiserTracking(consent->IsAllowed());
    Sink<SocialAnalytics>().ActivateApp();
}

void AnalyticsManager::OnInitializationCompleted() {
    if (Global::IsMobilePlatform()) {
        SendLaunchEvent();
        _eventDispatcher->AddListener(events::kAppStatusChanged, this, &AnalyticsManager::OnAppStatusChanged);
        _eventDispatcher->AddListener(events::kGameWordComplete, this,
                                      &AnalyticsManager::OnGameWordCompleted);
    }
    // Readiness is set before the waiting actions run: an action that calls DoOnInitialize again
    // is then run directly instead of joining the list being emptied.
    SetReady();
    _onInitialized.InvokeOnce();
}

void AnalyticsManager::SendLaunchEvent() {
    if (!_data->isFirstLaunch) return LogEvent("app_launch");
    // The flag is saved before anything is sent, so an app killed in between does not report a
    // second first launch.
    _data->isFirstLaunch = false;
    _data.Save();
    const DateTime now = TimeUtil::UtcNow();
    // Day and month are padded in the date but not in the month property: day 7 of month 3 gives
    // "07-03-" plus the year, and "3-" plus the year. UTC keeps the values independent of the
    // device's time zone.
    Sink<ProductAnalytics>().SetUserPropertiesOnce({
        {"first_launch_date", fmt::format("{:02}-{:02}-{:04}", now.Day(), now.Month(), now.Year())},
        {"first_launch_month", fmt::format("{}-{}", now.Month(), now.Year())},
        {"first_launch_week", fmt::format("{}-{}", TimeUtil::GetWeekOfYear(now), now.Year())},
    });
    LogEvent("app_first_launch", {Localization()});
}

void AnalyticsManager::OnAppStatusChanged(const AppStatusEvent& event) {
    if (event.isActive) StartSocial();
}

void AnalyticsManager::OnConversionDataReceived(const ConversionData& data) {
    // Stored first, so the next launch does not ask again. Empty fields become "NULL" in capitals,
    // unlike the "null" of the event texts.
    _data->isConversionDataSend = true;
    _data.Save();
    const auto orNull = [](const std::string& value) { return value.empty() ? "NULL" : value; };
    Sink<ProductAnalytics>().SetUserPropertiesOnce({{"channel", orNull(data.af_status)},
                                                    {"ad", orNull(data.adgroup)},
                                                    {"media_source", orNull(data.media_source)},
                                                    {"campaign", orNull(data.campaign)}});
}

std::string AnalyticsManager::AttributionId() const {
    return Global::IsMobilePlatform() ? Sink<AttributionTracker>().InstallationId() : std::string();
}

void AnalyticsManager::DoOnInitialize(Action action) {
    // An action given after startup runs within this call; an earlier one waits for
    // OnInitializationCompleted.
    if (IsInitialized()) return Call(action);
    _onInitialized.Add(std::move(action));
}

void AnalyticsManager::LogEvent(const std::string& name, const AnalyticsParams& params) {
    if (!Global::IsMobilePlatform()) return;
    Sink<AttributionTracker>().LogEvent(name, params);
    Sink<ProductAnalytics>().LogEvent(name, params);
    if (Sink<SocialAnalytics>().IsInitialized()) {
        Sink<SocialAnalytics>().LogEvent(name, params);
    } else {
        // Name and parameters are captured by value, because the caller's references are gone when
        // the service finally starts.
        _onSocialInitHandle.Add([name, params] { Sink<SocialAnalytics>().LogEvent(name, params); });
    }
    if (_cloudComponent) {
        std::vector<KeyValueString> data;
        for (const auto& [key, value] : params) data.push_back({key, value});
        _cloudComponent->LogEvent(name, data);
    }
    // Refreshes the balance after each event. It goes through SetUserProperties, not LogEvent, so
    // there is no recursion.
    SendUserCoinsProperty();
}

void AnalyticsManager::LogAttributionEvent(const std::string& name, const AnalyticsParams& params) {
    if (Global::IsMobilePlatform()) Sink<AttributionTracker>().LogEvent(name, params);
}

void AnalyticsManager::SetUserProperties(const AnalyticsParams& properties) {
    if (Global::IsMobilePlatform()) Sink<ProductAnalytics>().SetUserProperties(properties);
}

void AnalyticsManager::SendUserCoinsProperty() {
    if (!_playerDataController || !_playerDataController->IsInitialized()) return;
    const int coins = _playerDataController->PlayerData().coins;
    // Zero is a real balance and is sent; a negative one is skipped.
    if (coins >= 0) SetUserProperties({{"coins_available", std::to_string(coins)}});
}

void AnalyticsManager::UserAcceptPushNotification() {
    if (!Global::IsMobilePlatform() || _data->isPushSubscriptionChecked) return;
    _data->isPushSubscriptionChecked = true;
    _data.Save();
    LogEvent("notif_success");
}

void AnalyticsManager::AttRequestResult(bool isAllowed) {
    if (!Global::IsMobilePlatform()) return;
    LogEvent(isAllowed ? "idfa_tracking_allowed" : "idfa_tracking_prohibited");
    // Applies the answer now instead of at the next activation.
    Sink<SocialAnalytics>().SetAdvertiserTracking(isAllowed);
}

AnalyticsManager& BuildAnalyticsManager(Node& node) {
    auto& manager = node.Add<AnalyticsManager>();
    manager.keys = LoadConfigFile<AnalyticsKeys>("analytics");
    manager.attributionComponent = &node.Add<AttributionTrackerCallbacks>();
    // The key has to be in place before OnInit, where InitIOS copies it into the service's setup.
    manager.attributionComponent->attributionDevKey = manager.keys.attributionDevKey;
    return manager;
}

}  // namespace qv::online
