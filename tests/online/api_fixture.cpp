/*
 * Starts and stops the client, its platform and a local server for the API tests, all on one test
 * clock. Launch rebuilds the server, engine and platform, applies the stored faults and network
 * state, and only then starts the client, so its first requests already meet those conditions. The
 * data folder outlives a launch, so accounts do too. Requests drains the HTTP journal, and
 * Timeline builds on it to give each exchange its second.
 */
#include "online/api_fixture.h"

#include "core/time/time_controller.h"
#include "online/net/net_manager.h"
#include "platform/http/http_client.h"
#include "platform/reachability.h"

namespace qv::test {

using namespace online;

ApiTest::ApiTest() {
    serverOptions = {.dataFolder = folder.Path() / "server",
                     .clock = [this] { return clock.UnixMillis(); },
                     .scryptCost = 1};
    config.majorItems.push_back(StartUpItem<TimeController>());
    config.initItems = {StartUpItem<NetManager>(), {"Api", [this](Node& node) -> ApiServiceComponent& {
                                                        auto& service = node.Add<ApiServiceComponent>();
                                                        // This runs when the service is built during
                                                        // start-up, so configure must be set before Launch.
                                                        Call(configure, service.setup);
                                                        return service;
                                                    }}};
}

void ApiTest::Launch(double secondsLater) {
    Quit();
    clock.Advance(secondsLater);
    server.emplace(serverOptions);
    options.serverUrl = otherServerUrl.empty() ? server->Url() : otherServerUrl;
    engine.emplace(EngineOptions{.clock = &clock, .isRepeatable = isRepeatable});
    platform.emplace(options);
    ApplyConditions();
    Start();
}

void ApiTest::SignIn(double secondsLater) {
    Launch(secondsLater);
    RunSeconds(0.5);
    ASSERT_TRUE(api->IsInitialized());
    // Drops the sign-in exchanges from the journal, so a test's next call sees only its own.
    Requests();
}

void ApiTest::SetServer(std::string_view fault, std::string path) {
    // Faults are added and never removed. They are replayed in order on each launch, so undoing
    // one means adding a later "ok".
    _faults.emplace_back(backend::Fault::Parse(fault).value(), std::move(path));
    if (server) ApplyConditions();
}

void ApiTest::SetNetwork(bool isOn) {
    _isNetworkOn = isOn;
    if (server) ApplyConditions();
}

void ApiTest::ApplyConditions() {
    engine->GetMainQueue().WaitForTickets();
    for (const auto& [fault, path] : _faults) server->SetFault(fault, path);
    platform->GetReachability().SetEnabled(_isNetworkOn);
    // The callback asks the server at each request, so a fault set later counts too. When
    // isRepeatable is false it reports no stall, and the request really goes to the silent server.
    platform->GetHttp().SetStalled([this](const HttpRequest& request) {
        return isRepeatable && server->FaultFor(request.url).kind == backend::Fault::Kind::Stall;
    });
}

ApiTest::Names ApiTest::Requests() {
    Names lines;
    for (const JournalEntry& entry : platform->GetJournal().Take(Journal::kHttp)) {
        lines.push_back(fmt::format("{} {}", entry.name, std::get<std::int64_t>(entry.fields.at("status"))));
    }
    return lines;
}

ApiTest::Names ApiTest::Timeline(int seconds) {
    Names lines;
    for (int second = 0; second < seconds; ++second) {
        // The first step is shorter, so samples fall at 0.75, 1.75 and so on. A request at exactly
        // 30 seconds lies between 29.75 and 30.75 and is labelled 30, clear of the boundary.
        RunSeconds(second == 0 ? 0.75 : 1);
        for (const std::string& request : Requests()) lines.push_back(fmt::format("{} {}", second, request));
    }
    return lines;
}

std::string ApiTest::NameOnServer() {
    return Await(api->FetchAllTimeLeaderboardAsync()).value().entries.at(0).nickname;
}

std::string ApiTest::StoredNickname() {
    RunFrames();
    return LocalStorage::Load<ApiServiceComponent::Data>().value().nickname;
}

std::vector<CachedApiRequestArgs> ApiTest::QueueFile() {
    FileStorage<UncompletedRequests> file("uncompleted_requests");
    file.LoadAsync();
    // The load finishes only as frames run, so Data is read after them.
    RunFrames();
    return file.Data().value().requests;
}

void ApiTest::WriteQueueFile(std::vector<CachedApiRequestArgs> requests) {
    FileStorage<UncompletedRequests> file("uncompleted_requests");
    file.Update(UncompletedRequests{std::move(requests)});
    file.SaveAsync();
    RunFrames();
}

}  // namespace qv::test
