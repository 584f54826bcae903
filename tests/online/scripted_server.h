#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/http/http_message.h"

namespace qv::test {

// A server on loopback that says what it is told to, for answers that the real one never gives.
class ScriptedServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        HttpHeaders headers;
        bool isCutOff = false;  // announces more than it sends, then hangs up
    };
    struct Heard {
        std::string line;  // "GET /player"
        std::string authorization;
        std::string apiKey;
        std::string contentType;
        std::string body;
    };

    ScriptedServer();
    ~ScriptedServer();

    std::string Url() const;

    // The path has no first slash. One that was never set gets an empty 404.
    void Set(std::string_view path, Answer answer);

    // The requests since the last call.
    std::vector<Heard> Take();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace qv::test
