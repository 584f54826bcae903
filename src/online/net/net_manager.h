/*
 * Declares the network item that the rest of the game reaches through INetManager. Start-up builds
 * it with its settings, takes a first reading in OnInit and begins to follow the app's status in
 * OnInitializationCompleted. The public requests then share the reachability check and the private
 * POST path.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/online/i_net_manager.h"
#include "online/net/net_config.h"

namespace qv {
class IAnalyticsManager;
class IEventDispatcher;
class IGameData;
class IPlayerDataController;
struct AppStatusEvent;
}  // namespace qv

namespace qv::online {

class NetManager final : public BootstrapItem<NetManager, INetManager> {
public:
    NetManager();

    // More than a getter: it can call the listeners of OnNetworkStateChanged before it returns.
    bool IsNetworkEnable() override;
    void GetRemoteTimeAsync(std::function<void(DateTime)> onSuccess, Action onFail) override;
    void SendFeedback(const std::string& message, Action onSuccess, Action onFail) override;
    void SendWordsFeedback(const std::string& message, Action onSuccess, Action onFail) override;
    void SendPurchase(const std::string& receipt, Action onSuccess, Action onFail) override;
    // Does nothing and calls neither callback, so no caller may wait for an answer.
    void CheckVersionUpdateAsync(std::function<void(const std::string&)>, Action, float) override {}
    void OpenStorePage() override;

    NetModel netConfig;

private:
    void OnInit(IBootstrapController& controller) override;
    void OnInitializationCompleted() override;
    void OnAppStatusChanged(const AppStatusEvent& event);

    void SendPostRequest(const std::string& endpoint, std::string json, Action onSuccess, Action onFail);

    Service<IAnalyticsManager> _analyticsManager;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IGameData> _gameData;
    Service<IPlayerDataController> _playerDataController;
    // The last known state, kept to detect a change. It can be out of date between calls, so
    // requests ask IsNetworkEnable instead.
    bool _isNetworkEnable = false;
};

}  // namespace qv::online
