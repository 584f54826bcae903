/*
 * Answers HTTP requests on a free loopback port from a table of scripted replies and records what
 * was asked. Requests are served on the library's threads while the test calls Set and Take, so
 * the table and the record are touched under the mutex. The constructor returns once the server is
 * running, so Url can be used at once.
 */
#include "online/scripted_server.h"

#include <httplib.h>

namespace qv::test {

struct ScriptedServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        heard.push_back({request.method + " " + request.target, request.get_header_value("Authorization"),
                         request.get_header_value("x-api-key"), request.get_header_value("Content-Type"),
                         request.body});
        // Dropping the first slash turns "/dev/purchase" into the key "dev/purchase". try_emplace
        // keeps an answer that was set and stores a 404 for an unknown path.
        const Answer answer = answers.try_emplace(request.path.substr(1), Answer{404}).first->second;
        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        if (!answer.isCutOff) return response.set_content(answer.body, "application/json");
        // The announced length is one byte more than the body, even an empty one, so the client
        // still expects data when returning false ends the exchange.
        response.set_content_provider(answer.body.size() + 1, "application/json",
                                      [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;
                                      });
    }

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Heard> heard;
    httplib::Server server;
    int port = 0;
    // Declared last so that it is destroyed, and joined, first, while the server and the mutex
    // that its requests use still exist.
    std::jthread thread;
};

ScriptedServer::ScriptedServer() : _state(std::make_unique<State>()) {
    httplib::Server& server = _state->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        _state->Serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve).Patch(".*", serve);
    _state->port = server.bind_to_any_port("127.0.0.1");
    _state->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // Makes listen_after_bind return; without it the join in State's destructor would wait
    // forever.
    _state->server.stop();
}

std::string ScriptedServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

void ScriptedServer::Set(std::string_view path, Answer answer) {
    const std::scoped_lock lock(_state->mutex);
    _state->answers[std::string(path)] = std::move(answer);
}

std::vector<ScriptedServer::Heard> ScriptedServer::Take() {
    const std::scoped_lock lock(_state->mutex);
    return std::exchange(_state->heard, {});
}

}  // namespace qv::test
