#pragma once

#include "backend/server.h"
#include "online/api/api_service_component.h"
#include "platform/journal.h"
#include "support/await.h"
#include "support/start_up_test.h"

namespace qv::test {

// The game server's client and the network manager, started as in the game, against the local server.
class ApiTest : public StartUpTest {
protected:
    using Names = std::vector<std::string>;

    ApiTest();

    // Quits if need be and starts again. Like the embedded server, ours comes back on another port.
    void Launch(double secondsLater = 0);

    // The same, then runs until signed in and forgets the requests that it took.
    void SignIn(double secondsLater = 0);

    // These last over launches. The fault is "ok", "down", "stall" or a status.
    void SetServer(std::string_view fault, std::string path = {});
    void SetNetwork(bool isOn);

    // "auth/login 404" for each exchange since the last call.
    Names Requests();

    // Runs for that long and gives "30 auth/login 500" for each exchange, with the whole seconds from now.
    Names Timeline(int seconds);

    template <class T>
    T Await(Task<T> task) {
        return test::Await(std::move(task), [this] { RunFrames(); });
    }
    std::string NameOnServer();
    std::string StoredNickname();

    // The queue's file, read and written behind the client's back.
    std::vector<online::CachedApiRequestArgs> QueueFile();
    void WriteQueueFile(std::vector<online::CachedApiRequestArgs> requests);

    backend::ServerOptions serverOptions;
    std::optional<backend::Server> server;
    std::string otherServerUrl;  // used instead when set
    std::function<void(online::ApiSetupModel&)> configure;
    bool isRepeatable = true;
    Service<IApiService> api;
    Service<INetManager> net;

private:
    void ApplyConditions();

    std::vector<std::pair<backend::Fault, std::string>> _faults;
    bool _isNetworkOn = true;
};

}  // namespace qv::test
