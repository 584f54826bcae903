/*
 * Tests the server as a whole: its clock, stored reports, content files, simulated faults,
 * shutdown and use of descriptors. SetFault acts on the running server, and GetLater sends a
 * request from another thread, so that a test can go on while the answer is held back and then
 * release it. Tests that look at the database or reuse the port stop the old server first.
 */
#include <arpa/inet.h>

#include <fstream>
#include <future>

#include "backend/server_fixture.h"
#include "backend/storage/database.h"

namespace qv::backend {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

class ServerTest : public ServerFixture {
protected:
    // Throws if the text is not a known fault. Without a path the fault covers every path and
    // overrides those set earlier for single ones.
    void SetFault(const char* fault, const char* path = "") {
        server->SetFault(Fault::Parse(fault).value(), path);
    }

    std::future<Answer> GetLater(const std::string& path) {
        return std::async(std::launch::async,
                          [url = server->Url(), path] { return Fetch(url, "GET", path); });
    }

    // Reads the digits after the last colon, so a URL ending in ":8080" gives 8080.
    int Port() const { return std::stoi(server->Url().substr(server->Url().rfind(':') + 1)); }
};

TEST_F(ServerTest, TellsTheTimeByItsClock) {
    // 3,723,000 ms is 1 hour, 2 minutes and 3 seconds, which moves the clock from midnight to
    // 01:02:03.
    now += 3'723'000;
    const Answer answer = Fetch(server->Url(), "HEAD", "/");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.headers.at("Date"), "Thu, 17 Dec 2026 01:02:03 GMT");
}

TEST_F(ServerTest, StoresReportsThatCarryAKey) {
    const json feedback{{"text", "Нет слова «кот»"}, {"feedback_place", "57w"}},
        purchase{{"receipt", "paid"}};
    EXPECT_EQ(Post("/feedback", feedback).status, 401);
    // This key differs from a valid one in its last letter only.
    EXPECT_EQ(Post("/purchase", purchase, {{"x-api-key", "dev-kex"}}).status, 401);
    // The key is valid here, but the body has no receipt.
    EXPECT_EQ(Post("/purchase", feedback, {{"x-api-key", "dev-key"}}).status, 400);
    EXPECT_EQ(Post("/feedback", feedback, {{"x-api-key", "dev-key"}}).status, 200);
    EXPECT_EQ(Post("/feedback/words", feedback, {{"x-api-key", "prod-key"}}).status, 200);
    // Header names are matched without regard to case.
    EXPECT_EQ(Post("/purchase", purchase, {{"X-Api-Key", "prod-key"}}).status, 200);

    server.reset();
    std::vector<std::string> stored;
    for (const auto& row : Database(options.dataFolder / "server.db").Run("SELECT kind, body FROM reports")) {
        stored.push_back(row.Text(0) + row.Text(1));
    }
    // Just the three accepted reports are stored, in order of arrival; the refused ones leave no
    // row.
    EXPECT_THAT(stored, testing::ElementsAre("feedback" + feedback.dump(), "words" + feedback.dump(),
                                             "purchase" + purchase.dump()));
}

TEST_F(ServerTest, ServesContentFromItsFolderOnly) {
    // 300,000 zero bytes and "end" make 300,003 bytes. The zeros would expose code that treats the
    // content as a C string.
    const std::string bytes = std::string(300'000, '\0') + "end";
    create_directories(options.contentFolder / "sub");
    std::ofstream(options.contentFolder / "skins") << bytes;
    std::ofstream(options.contentFolder / "skins.manifest") << "hash";
    std::ofstream(folder / "secret") << "secret";
    // The link lies inside the content folder but points outside it, so it must not be served.
    create_symlink(folder / "secret", options.contentFolder / "link");

    EXPECT_EQ(Fetch(server->Url(), "HEAD", "/prod/android/1.2/skins").headers.at("Content-Length"), "300003");
    // Comparing inside EXPECT_TRUE keeps 300 KB of bytes out of a failure message.
    EXPECT_TRUE(Get("/prod/ios/1.2/skins").body == bytes);
    EXPECT_EQ(Get("/dev/android/7/skins.manifest").body, "hash");

    // Covers a folder, a link, steps upwards both plain and percent-encoded, an encoded zero byte
    // and newline, an absolute path and no name at all.
    const std::string names[] = {"missing",
                                 "sub",
                                 "link",
                                 "..",
                                 "../secret",
                                 "%2e%2e%2fsecret",
                                 "skins%00",
                                 "skins%0a",
                                 "sub/../../secret",
                                 folder / "secret",
                                 ""};
    for (const std::string& name : names) {
        EXPECT_EQ(Get("/prod/android/1/" + name).Json()["statusCode"], 404) << name;
    }
    EXPECT_EQ(Get("/prod/android/../secret").status, 404);
}

TEST_F(ServerTest, FaultsApplyByPathAndChangeNothing) {
    const Headers ann = Register("ann");
    SetFault("503", "leaderboard");
    // Lifts the 503 for this one path while the rest of the leaderboard keeps it.
    SetFault("ok", "/leaderboard/results");
    SetFault("down", "profile/update-nickname");
    EXPECT_EQ(Get("/leaderboard/global?count=50", ann).Json()["statusCode"], 503);
    EXPECT_EQ(server->FaultFor(server->Url() + "/leaderboard/global?count=50").status, 503);
    EXPECT_EQ(Get("/leaderboard/results", ann).status, 200);
    // "down" gives no answer at all, hence status 0, and the next line checks that the nickname
    // was not changed either.
    EXPECT_EQ(Patch("/profile/update-nickname", {{"nickname", "lost"}}, ann).status, 0);
    EXPECT_EQ(Get("/player", ann).Data()["nickname"], "ann");

    SetFault("500");
    EXPECT_EQ(Get("/leaderboard/results", ann).status, 500);
    SetFault("ok");
    EXPECT_EQ(Get("/leaderboard/global?count=50", ann).status, 200);
    for (const char* text : {"", "slow", "99", "500x"}) EXPECT_FALSE(Fault::Parse(text)) << text;
}

TEST_F(ServerTest, StallHoldsOnlyItsPathUntilLifted) {
    const Headers ann = Register("ann");
    SetFault("stall", "profile");
    SetFault("stall", "leaderboard");
    // Twenty requests are held at once, and /player must still be answered, so stalled requests
    // may not use up the server's capacity.
    std::vector<std::future<Answer>> stalled(20);
    for (auto& answer : stalled) answer = GetLater("/leaderboard/results");
    // The client gives up after 100 ms, while the server is still holding the request.
    EXPECT_EQ(Fetch(server->Url(), "PATCH", "/profile/update-nickname", ann, R"({"nickname":"late"})", 100ms)
                  .status,
              0);
    EXPECT_EQ(Get("/player", ann).status, 200);
    for (auto& answer : stalled) EXPECT_EQ(answer.wait_for(0s), std::future_status::timeout);

    SetFault("ok");
    // These requests carried no token, so 401 shows that they went on to normal handling once the
    // stall was lifted.
    for (auto& answer : stalled) EXPECT_EQ(answer.get().status, 401);
    EXPECT_EQ(Get("/player", ann).Data()["nickname"], "ann")
        << "a request that its client gave up is dropped";
}

TEST_F(ServerTest, StoppingCutsStalledAndSilentClients) {
    // This client connects and never sends a byte, so the server cannot wait for its request to
    // finish.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(Port()), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    SetFault("stall");
    auto stalled = GetLater("/");
    ASSERT_EQ(stalled.wait_for(50ms), std::future_status::timeout);

    // Asks for the port now in use, so the new server can start only if the old one has let go of
    // it.
    options.port = Port();
    Restart();
    EXPECT_EQ(stalled.get().status, 0);
    char byte = 0;
    // read gives 0 for a closed connection and -1 for a reset one; either shows that the server
    // cut it.
    EXPECT_LE(read(silent, &byte, 1), 0);
    close(silent);
    EXPECT_EQ(Get("/").status, 200) << "the port can be used again at once";
}

TEST_F(ServerTest, ManyLaunchesLeakNoDescriptors) {
    const auto openFiles = [] {
        // The iterator's own descriptor is counted too, but equally in both counts.
        return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"));
    };
    const auto before = openFiles();
    for (int launch = 0; launch < 100; ++launch) {
        options.dataFolder = folder / std::to_string(launch);
        Restart();
        // Every other server takes a request, so both used and idle ones are checked.
        if (launch % 2 == 0) Register("ann");
    }
    EXPECT_EQ(openFiles(), before);
}

TEST_F(ServerTest, RefusesATakenPortAndAnUnusableFolder) {
    ServerOptions second = options;
    second.port = Port();
    EXPECT_THROW(Server{second}, std::runtime_error);
    // /dev/null is not a folder, so nothing can be created beneath it.
    EXPECT_THROW(Server({.dataFolder = "/dev/null/data"}), std::runtime_error);
}

}  // namespace
}  // namespace qv::backend
