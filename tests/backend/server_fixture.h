#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "backend/server.h"

namespace qv::backend {

struct Answer {
    int status = 0;  // 0 when none came
    std::string body;
    std::map<std::string, std::string> headers;

    nlohmann::json Json() const { return nlohmann::json::parse(body); }
    nlohmann::json Data() const { return Json().at("data"); }
};

using Headers = std::map<std::string, std::string>;

// One real HTTP request. The path goes out as it is written.
Answer Fetch(const std::string& url, const std::string& method, const std::string& path,
             const Headers& headers = {}, const std::string& body = {},
             std::chrono::milliseconds timeout = std::chrono::seconds(60));

UnixMs Midnight(std::chrono::year_month_day date);

// A server in a scratch folder, with its clock standing at 17 December 2026.
class ServerFixture : public testing::Test {
protected:
    ServerFixture();
    ~ServerFixture() override;

    // Starts it anew with `options`.
    void Restart();

    Answer Get(const std::string& path, const Headers& headers = {});
    Answer Post(const std::string& path, const nlohmann::json& body, const Headers& headers = {});
    Answer Patch(const std::string& path, const nlohmann::json& body, const Headers& headers);

    // Both give the player's authorization header. The name is also the nickname.
    Headers Register(const std::string& name, int score = 0);
    Headers LogIn(const std::string& name);

    static constexpr const char* kPassword = "Zq81xPw0";

    std::filesystem::path folder;
    std::atomic<UnixMs> now;
    ServerOptions options;
    std::optional<Server> server;
};

}  // namespace qv::backend
