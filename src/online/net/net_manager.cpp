/*
 * Tracks whether the network is reachable and sends the game's small requests: remote time,
 * feedback and purchases. Each request first goes through IsNetworkEnable, which takes a fresh
 * reading and raises OnNetworkStateChanged if it differs from the last one. Offline, the request
 * ends at once in onFail. The feedback and purchase methods only build a JSON body and choose an
 * endpoint; SendPostRequest adds the address and key and turns the response into one of the two
 * callbacks.
 */
#include "online/net/net_manager.h"

#include "core/bootstrap/global.h"
#include "core/config/base_config.h"
#include "core/events/i_event_dispatcher.h"
#include "core/game_data/i_game_data.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/time/time_util.h"
#include "online/net/server_address.h"
#include "platform/device.h"
#include "platform/http/http_client.h"
#include "platform/reachability.h"
#include "platform/url_opener.h"

namespace qv::online {

namespace {

// The backend expects this text, and not a JSON null, for an identifier that is withheld.
constexpr const char* kWithheld = "NULL";

// FeedbackData sets every field but idfa, so feedback carries the device's id while idfa stays
// withheld.
struct FeedbackWWW {
    std::string text;
    std::string feedback_place;
    std::string device;
    std::string device_type;
    std::string version;
    std::string device_id;
    std::string idfa = kWithheld;
    QV_FIELDS(text, feedback_place, device, device_type, version, device_id, idfa)
};

// Unlike feedback, a purchase withholds device_id too: SendPurchase sets only the receipt and the
// attribution id.
struct PurchaseWWW {
    std::string receipt;
    std::string device_id = kWithheld;
    std::string attribution_id;
    std::string idfa = kWithheld;
    QV_FIELDS(receipt, device_id, attribution_id, idfa)
};

// The place tells where the message was written: a level number, a level number followed by "w",
// or "settings".
std::string FeedbackData(std::string place, std::string message) {
    const Device& device = Platform::Current().GetDevice();
    return JsonWrapper::ToJson(FeedbackWWW{.text = std::move(message),
                                           .feedback_place = std::move(place),
                                           .device = device.OperatingSystem(),
                                           .device_type = device.Model(),
                                           .version = device.AppVersion(),
                                           .device_id = device.Id()});
}

// A plain reading that neither stores the state nor raises the event; IsNetworkEnable does both.
bool IsReachable() {
    return Platform::Current().GetReachability().IsReachable();
}

}  // namespace

// The settings are loaded in the constructor, so netConfig is filled before OnInit and before the
// first request.
NetManager::NetManager() : netConfig(LoadConfigFile<NetModel>("net")) {}

void NetManager::OnInit(IBootstrapController&) {
    // Sets the starting state without raising OnNetworkStateChanged. The first event therefore
    // reports a change from this reading, not from the default false.
    _isNetworkEnable = IsReachable();
}

void NetManager::OnInitializationCompleted() {
    _eventDispatcher->AddListener(events::kAppStatusChanged, this, &NetManager::OnAppStatusChanged);
    SetReady();
}

void NetManager::OnAppStatusChanged(const AppStatusEvent& event) {
    // Called for its side effect: a network that came or went while the app was inactive is
    // noticed on return, and the listeners are told.
    if (event.isActive) IsNetworkEnable();
}

bool NetManager::IsNetworkEnable() {
    const bool isEnable = IsReachable();
    // The new state is stored before the event goes out, so a listener that calls this method
    // again, with the reading unchanged, doesn't raise it a second time. From false, a reading of
    // true raises the event once; the next true raises nothing.
    if (std::exchange(_isNetworkEnable, isEnable) != isEnable) OnNetworkStateChanged.Invoke(isEnable);
    return isEnable;
}

void NetManager::GetRemoteTimeAsync(std::function<void(DateTime)> onSuccess, Action onFail) {
    if (!IsNetworkEnable()) return Call(onFail);
    const HttpRequest request{.method = "HEAD", .url = ServerAddress(netConfig.remoteDateUrl)};
    // The callbacks are captured by copy, because the response may come after this method has
    // returned.
    Platform::Current().GetHttp().Send(*this, request, [onSuccess, onFail](const HttpResponse& response) {
        const std::optional<std::int64_t> date = response.Date();
        // A success status without a date still counts as a failure, since there is no time to
        // hand over. Otherwise the UTC date is converted, and onSuccess gets local time.
        if (!response.IsSuccess() || !date) return Call(onFail);
        Call(onSuccess, TimeUtil::ToLocalTime(TimeUtil::ToDateTimeUtc(*date)));
    });
}

void NetManager::SendFeedback(const std::string& message, Action onSuccess, Action onFail) {
    // On the level-complete screen at localized level 12 the place is "12"; for every other
    // trigger it is "settings".
    const bool isAfterLevel = _gameData->SharedData().ScreenTrigger() == ScreenTriggerType::LevelComplete;
    const std::string place =
        isAfterLevel ? std::to_string(_playerDataController->LocalizedLevel()) : "settings";
    SendPostRequest(netConfig.feedbackEndpoint, FeedbackData(place, message), std::move(onSuccess),
                    std::move(onFail));
}

void NetManager::SendWordsFeedback(const std::string& message, Action onSuccess, Action onFail) {
    // At localized level 12 this gives "12w", whatever screen the player came from.
    const std::string place = fmt::format("{}w", _playerDataController->LocalizedLevel());
    SendPostRequest(netConfig.feedbackWordsEndpoint, FeedbackData(place, message), std::move(onSuccess),
                    std::move(onFail));
}

void NetManager::SendPurchase(const std::string& receipt, Action onSuccess, Action onFail) {
    // The analytics manager is optional; without it the attribution id is sent as empty text.
    const PurchaseWWW purchase{.receipt = receipt,
                               .attribution_id = _analyticsManager ? _analyticsManager->AttributionId() : ""};
    SendPostRequest(netConfig.purchaseEndpoint, JsonWrapper::ToJson(purchase), std::move(onSuccess),
                    std::move(onFail));
}

void NetManager::OpenStorePage() {
    // Android hands the market scheme to an installed store app, which opens the page of this
    // application id.
    Platform::Current().GetUrlOpener().Open("market://details?id=" + Device::AppIdentifier());
}

void NetManager::SendPostRequest(const std::string& endpoint, std::string json, Action onSuccess,
                                 Action onFail) {
    if (!IsNetworkEnable()) return Call(onFail);
    // Read once, so that the address and the key below come from the same pair. An empty address
    // falls back to this run's server, but the configured key is still sent.
    const bool isTest = Global::IsTestMode();
    HttpRequest request{
        .method = "POST",
        .url = ServerAddress(isTest ? netConfig.devApiUrl : netConfig.prodApiUrl) + "/" + endpoint,
        .headers = {{"x-api-key", isTest ? netConfig.devApiKey : netConfig.prodApiKey},
                    {"Content-Type", "application/json"}},
        .body = std::move(json),
    };
    Platform::Current().GetHttp().Send(*this, std::move(request),
                                       [onSuccess, onFail](const HttpResponse& response) {
                                           // Only the status decides. The response body isn't
                                           // passed on, so callers learn success or failure and no
                                           // reason.
                                           Call(response.IsSuccess() ? onSuccess : onFail);
                                       });
}

}  // namespace qv::online
