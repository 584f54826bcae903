#pragma once

#include "backend/server.h"
#include "core/bootstrap/app_session_data.h"
#include "core/bootstrap/bootstrap_item.h"
#include "core/events/i_event_dispatcher.h"
#include "core/game_data/i_game_data.h"
#include "core/online/i_cloud_component.h"
#include "core/player/i_player_data_controller.h"
#include "support/platform_test.h"

namespace qv::test {

// Starts items as the start-up sequence does, one stage at a time.
class BareBootstrap : public IBootstrapController {
public:
    const AppSessionData& Session() const override { return _session; }

    template <class Item>
    Item& Start(const std::function<void(Item&)>& configure = nullptr) {
        Item& item = Engine::Current().Scene().Root().AddChild("Item").Add<Item>();
        Call(configure, item);
        item.StartRoutine(item.Init(this));
        return item;
    }

private:
    AppSessionData _session;
};

struct FakeCloud : Object, ICloudComponent {
    bool IsInitialized() const override { return isStarted; }
    bool IsRemoteConfigFetched() const override { return isStarted; }
    ICloudAuth* CloudAuth() override { return nullptr; }
    void LogEvent(std::string_view, const std::vector<KeyValueString>&) override {}
    std::string GetRemoteConfigValue(std::string_view key) const override {
        const auto found = values.find(key);
        return found == values.end() ? "" : found->second;
    }

    bool isStarted = true;
    std::map<std::string, std::string, std::less<>> values;
};

// The game data and the player data over the shipped content.
class DataTest : public PlatformTest {
protected:
    // Starts the items on the platform as it stands, and runs until they are ready.
    void Start();
    void Restart();

    // Fetches the shipped bundles from a local server, then restarts.
    void DownloadBundles();

    void RequestLevel();
    void FinishLevel();

    FakeCloud cloud;
    std::optional<BareBootstrap> bootstrap;
    Service<IEventDispatcher> dispatcher;
    Service<IGameData> gameData;
    Service<IPlayerDataController> player;
};

}  // namespace qv::test
