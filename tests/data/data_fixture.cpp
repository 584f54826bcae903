/*
 * Brings up the event, localization, resource, game data and player data items in that order and
 * runs frames until the player data is ready. Start works on the platform as it stands, while
 * Restart relaunches it first.
 */
#include "data/data_fixture.h"

#include "core/events/event_dispatcher.h"
#include "core/game_data/game_data_controller.h"
#include "core/player/player_data_controller.h"
#include "platform/disk_space.h"
#include "ui/localization/localization_controller.h"
#include "ui/resources/resource_manager.h"

namespace qv::test {

void DataTest::Start() {
    bootstrap.emplace();
    Services::Add<ICloudComponent>(&cloud);
    bootstrap->Start<EventDispatcher>();
    bootstrap->Start<LocalizationController>();
    bootstrap->Start<ResourceManager>();
    bootstrap->Start<GameDataController>();
    bootstrap->Start<PlayerDataController>();
    bootstrap->OnInitializationCompleted.Invoke();
    for (int frame = 0; frame < 60 && !player->IsInitialized(); ++frame) RunFrames();
    ASSERT_TRUE(player->IsInitialized());
}

void DataTest::Restart() {
    Relaunch();
    Start();
}

void DataTest::DownloadBundles() {
    const backend::Server server({.dataFolder = folder.Path() / "server"});
    options.serverUrl = server.Url();
    Restart();
    platform->GetDiskSpace().SetFreeBytes(std::uint64_t{1} << 30);
    // Start leaves this event out, so bundles are fetched here alone. The server lives until the
    // function returns, and the second restart picks up what was cached.
    bootstrap->OnBootstrapCompleted.Invoke();
    RunSeconds(1);
    Restart();
}

void DataTest::RequestLevel() {
    dispatcher->TriggerEvent(events::kGameShowLevelRequest, {this});
}

// Needs a current level, since value() throws without one.
void DataTest::FinishLevel() {
    for (const Word& word : player->GetCurrentTask().value().crossword->words) player->CompleteWord(word);
}

}  // namespace qv::test
