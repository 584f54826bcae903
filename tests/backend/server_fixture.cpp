/*
 * Runs a server on a scratch folder for each test and talks to it over real HTTP. The constructor
 * fills `options` and starts the server through Restart; Get, Post and Patch pass through Fetch
 * with the current URL, and Register and LogIn turn the sign-in answer into a header for later
 * calls. The server asks `now` for the time, so a test moves the clock by assigning to it.
 */
#include "backend/server_fixture.h"

#include <httplib.h>

namespace qv::backend {
namespace {

// Throws when the answer has no token, so a refused sign-in stops the test here.
Headers Bearer(const Answer& signIn) {
    return {{"Authorization", "Bearer " + signIn.Data().at("token").get<std::string>()}};
}

}  // namespace

Answer Fetch(const std::string& url, const std::string& method, const std::string& path,
             const Headers& headers, const std::string& body, std::chrono::milliseconds timeout) {
    httplib::Client client(url);
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(timeout);
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.headers = {headers.begin(), headers.end()};
    request.body = body;
    if (!body.empty()) request.set_header("Content-Type", "application/json");
    const auto result = client.send(request);
    // A request that was refused, cut off or timed out gives the default Answer, with status 0.
    if (!result) return {};
    return {result->status, result->body, {result->headers.begin(), result->headers.end()}};
}

// Counts milliseconds from the Unix epoch to 00:00 UTC: 2 January 1970 gives 86,400,000.
UnixMs Midnight(std::chrono::year_month_day date) {
    return std::chrono::milliseconds(std::chrono::sys_days(date).time_since_epoch()).count();
}

ServerFixture::ServerFixture() : now(Midnight(std::chrono::year(2026) / 12 / 17)) {
    // mkdtemp replaces the six X's in place, so it needs a writable string.
    std::string pattern = testing::TempDir() + "quillvane-server-XXXXXX";
    folder = mkdtemp(pattern.data());
    options = {.dataFolder = folder / "data",
               .contentFolder = folder / "content",
               .apiKeys = {"dev-key", "prod-key"},
               .clock = [this] { return now.load(); },
               .scryptCost = 1};
    Restart();
}

ServerFixture::~ServerFixture() {
    // The server has to stop before the folder it works in is removed.
    server.reset();
    remove_all(folder);
}

void ServerFixture::Restart() {
    // emplace destroys the old server before it constructs the new one, so both can use the same
    // port and data folder.
    server.emplace(options);
}

Answer ServerFixture::Get(const std::string& path, const Headers& headers) {
    return Fetch(server->Url(), "GET", path, headers);
}

Answer ServerFixture::Post(const std::string& path, const nlohmann::json& body, const Headers& headers) {
    return Fetch(server->Url(), "POST", path, headers, body.dump());
}

Answer ServerFixture::Patch(const std::string& path, const nlohmann::json& body, const Headers& headers) {
    return Fetch(server->Url(), "PATCH", path, headers, body.dump());
}

Headers ServerFixture::Register(const std::string& name, int score) {
    return Bearer(Post("/auth/register", {{"login", name},
                                          {"password", kPassword},
                                          {"nickname", name},
                                          {"platform", "Android"},
                                          {"language", "english"},
                                          {"score", score}}));
}

Headers ServerFixture::LogIn(const std::string& name) {
    return Bearer(Post("/auth/login", {{"username", name}, {"password", kPassword}}));
}

}  // namespace qv::backend
