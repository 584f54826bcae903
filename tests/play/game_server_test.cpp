/*
 * Checks what the game and its server say to each other: accounts, back-off, a nickname held over
 * a restart, feedback, purchases, the server notice and the leaderboards. Most tests drive the
 * game with text commands and then read its "http" log, where a read covers what has happened
 * since the one before, so moving a read changes what the next one sees. The last test instead
 * starts a server program of its own, lets two separate game processes play on it, and then opens
 * their data folders one after the other in this process.
 */
#include <csignal>

#include "core/market/i_market_manager.h"
#include "core/online/i_api_service.h"
#include "core/online/i_net_manager.h"
#include "core/registry/services.h"
#include "platform/files.h"
#include "support/await.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

std::string Program(std::string_view name) {
    return (DefaultAssetFolder().parent_path() / name).string();
}

// quillvane-server, running for as long as this exists.
class ServerProgram {
public:
    // The shell prints its own process id and then exec turns it into the server under that same
    // id, so the first line names the process to signal. Port 0 lets the system pick a free port,
    // which the server reports in its second line.
    ServerProgram(const fs::path& folder, std::string_view now)
        : _output(popen(fmt::format("echo $$; exec '{}' --data-dir '{}' --port 0 --now {}",
                                    Program("quillvane-server"), folder.string(), now)
                            .c_str(),
                        "r"),
                  pclose) {
        _process = std::stoi(ReadLine());
        // ReadLine blocks until the server has printed its address, so once the constructor
        // returns the url can be used.
        url = ReadLine().substr(std::string_view("listening on ").size());
    }
    // The body runs before the members are destroyed, so the signal goes out first and pclose then
    // waits for the server to end. Without the signal that wait would last as long as the server
    // runs.
    ~ServerProgram() { kill(_process, SIGTERM); }

    std::string url;

private:
    std::string ReadLine() {
        std::string line;
        // An int, since EOF has to differ from every character. At the end of the output the line
        // read so far is returned, which may be empty.
        for (int letter = 0; (letter = std::fgetc(_output.get())) != EOF && letter != '\n';) {
            line += static_cast<char>(letter);
        }
        return line;
    }

    // A stream from popen has to be closed with pclose, which also waits for the process.
    std::unique_ptr<FILE, int (*)(FILE*)> _output;
    pid_t _process = 0;
};

class GameServerTest : public GameTest {
protected:
    // The exchanges since the last call whose path starts with one of these.
    std::vector<Json> Exchanges(std::initializer_list<std::string_view> starts) {
        std::vector<Json> entries;
        for (const Json& entry : Log("http")) {
            const std::string path = entry["name"];
            // Matches by prefix, so "player" takes in "player/update" too. Exchanges left out here
            // are not offered again by the next call.
            if (std::ranges::any_of(starts, [&](auto start) { return path.starts_with(start); }))
                entries.push_back(entry);
        }
        return entries;
    }
    // Each request as its path and status, such as "auth/login 404".
    std::vector<std::string> AccountRequests() {
        std::vector<std::string> lines;
        for (const Json& entry : Exchanges({"auth", "player", "profile"})) {
            lines.push_back(entry["name"].get<std::string>() + " " + entry["status"].dump());
        }
        return lines;
    }
    // The log keeps the body as text, so it is parsed a second time here.
    static Json BodyOf(const Json& exchange) { return Json::parse(exchange["body"].get<std::string>()); }

    template <class T>
    T Fetch(Task<std::optional<T>> task) {
        // Frames are run while the task is pending. An empty result makes value() throw, which
        // fails the test.
        return Await(std::move(task), [this] { GetDriver().RunFrames(); }).value();
    }

    Service<IApiService> api;
    Service<INetManager> net;
};

TEST_F(GameServerTest, TheFirstLaunchRegistersAndLaterOnesOnlyLogIn) {
    Do("settle");
    EXPECT_THAT(AccountRequests(),
                ElementsAre("auth/login 404", "auth/register 200", "player 200", "player/update 200"));
    DoAll({"restart", "settle"});
    EXPECT_THAT(AccountRequests(), ElementsAre("auth/login 200", "player/update 200"));
}

// The levels are played with the network off, so there is a score before there is an account. That
// it is above 0 is checked first, or two zeros would pass for a match.
TEST_F(GameServerTest, APlayerWhoBeganOfflineRegistersWithTheirScore) {
    options.language = "uk";
    options.platform = PlatformKind::Ios;
    DoAll({"set network off", "play 2", "set network on", "away 1", "wait 1"});
    const std::vector<Json> exchanges = Exchanges({"auth/register", "player/update"});
    ASSERT_EQ(exchanges.size(), 2u);
    const Json state = Do("state"), registration = BodyOf(exchanges[0]);
    EXPECT_GT(state["happiness"], 0);
    EXPECT_EQ(registration["score"], state["happiness"]);
    EXPECT_EQ(registration["platform"], "IPhonePlayer");
    EXPECT_EQ(registration["language"], "russian");
    EXPECT_THAT(registration["nickname"].get<std::string>(), testing::MatchesRegex("Player-[A-Za-z0-9]{8}"));
    EXPECT_EQ(BodyOf(exchanges[1]),
              (Json{{"nickname", ""}, {"coins", state["coins"]}, {"score", state["happiness"]}}));
}

TEST_F(GameServerTest, WithTheServerFailingLoginsBackOffAndTheGamePlaysOn) {
    Do("set server 500");
    // Seconds to run and logins expected in them. The first login falls within 2 s, the second
    // between 29 and 32 s, the third between 89 and 92 s: waits of about 30 and then 60 seconds.
    for (const auto& [seconds, logins] : {std::pair{2, 1u}, {27, 0u}, {3, 1u}, {57, 0u}, {3, 1u}}) {
        GetDriver().RunSeconds(seconds);
        EXPECT_EQ(AccountRequests(), std::vector<std::string>(logins, "auth/login 500"));
    }
    Do("play 1");
    EXPECT_EQ(Do("state")["level"], 2);
    EXPECT_THAT(AccountRequests(), ElementsAre());
}

TEST_F(GameServerTest, ARefusedNicknameWaitsEncryptedAndIsDeliveredAfterARestart) {
    DoAll({"settle", "set server 500 profile"});
    api->UpdateNickname("Wordsmith");
    DoAll({"wait 1", "kill", "set server ok"});
    // The name is still undelivered here, so it must be in storage, but no file may show it as
    // plain text.
    for (const auto& entry : fs::recursive_directory_iterator(options.dataFolder / "var")) {
        if (entry.is_regular_file())
            EXPECT_THAT(ReadFile(entry.path()).value(), testing::Not(HasSubstr("Wordsmith")));
    }
    Do("settle");
    // The requests made before the kill are not in this list, though nothing had read them.
    EXPECT_THAT(AccountRequests(),
                ElementsAre("auth/login 200", "profile/update-nickname 200", "player/update 200"));
    const std::vector<LeaderboardEntryDTO> rows = Fetch(api->FetchAllTimeLeaderboardAsync()).entries;
    // The fields are whether the row is the player's own, the name, the place and the score, which
    // is 0 as no level was played.
    EXPECT_THAT(rows, testing::Contains(FieldsAre(true, "Wordsmith", testing::_, 0)));
}

TEST_F(GameServerTest, FeedbackSaysWhereItWasWritten) {
    Do("play 1");
    net->SendFeedback("Lovely", nullptr, nullptr);
    net->SendWordsFeedback("zyzzyva", nullptr, nullptr);
    // The state is kept in a variable of the loop, since a reference into a temporary would dangle
    // while the words are drawn.
    for (const Json state = Do("state"); const Json& word : state["words"]) {
        DoAll({"draw " + word["word"].get<std::string>(), "wait 2"});
    }
    RunUntil([this] { return Do("state")["screen"] == "level_complete"; });
    Do("wait 2");
    net->SendFeedback("Too easy", nullptr, nullptr);
    Do("wait 1");

    std::vector<std::string> reports;
    for (const Json& exchange : Exchanges({"feedback"})) {
        EXPECT_EQ(exchange["status"], 200);
        const Json body = BodyOf(exchange);
        // One line of text for each report, so that a mismatch shows all four values together. The
        // place depends on the screen and the call: "2w" for a word reported on level 2, "2" once
        // that level is complete.
        reports.push_back(Json{exchange["name"], body["text"], body["feedback_place"], body["idfa"]}.dump());
    }
    EXPECT_THAT(reports, ElementsAre(R"(["feedback","Lovely","settings","NULL"])",
                                     R"(["feedback/words","zyzzyva","2w","NULL"])",
                                     R"(["feedback","Too easy","2","NULL"])"));
}

TEST_F(GameServerTest, APurchaseIsReportedAndItsReceiptIsNotLogged) {
    DoAll({"set store ok", "settle"});
    const Service<IMarketManager> market;
    market->Buy(market->GetCatalog(true).at(0).Id(), {});
    Do("wait 5");
    const std::vector<Json> reports = Exchanges({"purchase"});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["status"], 200);
    // This is the logged body, so it shows that the log masks the receipt and says nothing of what
    // was sent.
    EXPECT_EQ(BodyOf(reports[0])["receipt"], "***");
}

TEST_F(GameServerTest, TheCallerHearsWhenTheServerNoticeHasClosed) {
    Do("settle");
    int closings = 0;
    api->ShowServerUnavailableDialog([&] { ++closings; });
    Do("settle");
    EXPECT_EQ(Do("state")["dialogs"].back(), "IServerUnavailableDialog");
    // Still 0 with the notice up: the callback belongs to the closing, not to the showing.
    EXPECT_EQ(closings, 0);
    DoAll({"tap Ok", "settle"});
    EXPECT_EQ(closings, 1);
}

TEST_F(GameServerTest, TwoGamesOnOneServerSeeEachOtherAndEachGetsItsResult) {
    const std::string names[] = {"Ann", "Bob"};
    // Optional, so that a server with a later clock can take its place further down.
    std::optional<ServerProgram> server(std::in_place, folder.Path() / "server", now);
    const auto play = [&](const std::string& name, int levels) {
        return fmt::format("echo 'play {}' | '{}' --data-dir '{}' --server {} --now {} >/dev/null 2>&1",
                           levels, Program("quillvane-drive"), (folder.Path() / name).string(), server->url,
                           now);
    };
    // Ann plays in the background while Bob plays in front. "wait $!" then returns Ann's status,
    // so 0 means that both games succeeded.
    ASSERT_EQ(std::system(fmt::format("{} & {} && wait $!", play("Ann", 3), play("Bob", 2)).c_str()), 0);

    // Turns this process into the given player's game and waits until it is logged in. The url is
    // read at each call, as a new server may listen on another port.
    const auto open = [&](const std::string& name) {
        options.dataFolder = folder.Path() / name;
        options.serverUrl = server->url;
        Relaunch();
        RunUntil([this] { return api && api->IsAvailableNow(); });
    };
    std::map<std::string, int> scores;
    for (const std::string& name : names) {
        open(name);
        api->UpdateNickname(name);
        Do("settle");
        scores[name] = Do("state")["happiness"];
    }
    for (const std::string& name : names) {
        open(name);
        // Both players see the same two rows, and only the mark of one's own row differs. Ann
        // played 3 levels to Bob's 2 and is expected first.
        const auto both = ElementsAre(FieldsAre(name == "Ann", "Ann", 1, scores["Ann"]),
                                      FieldsAre(name == "Bob", "Bob", 2, scores["Bob"]));
        EXPECT_THAT(Fetch(api->FetchAllTimeLeaderboardAsync()).entries, both);
        EXPECT_THAT(Fetch(api->FetchMonthlyLeaderboardAsync()).entries, both);
        EXPECT_THAT(Fetch(api->FetchLeaderboardResultsAsync()).results, ElementsAre());
    }

    // emplace destroys the old server, and so waits for its end, before the new one opens the same
    // data folder. Only the server's clock moves to January, which closes the month of December.
    server.emplace(folder.Path() / "server", "2027-01-02T10:00:00");
    const std::int64_t december = DateTime(2026, 12, 1).UnixMilliseconds();
    for (int place = 0; const std::string& name : names) {
        open(name);
        // Each player gets just their own result: place 1 for Ann, 2 for Bob, with the month given
        // by its first moment.
        EXPECT_THAT(Fetch(api->FetchLeaderboardResultsAsync()).results,
                    ElementsAre(FieldsAre(true, false, testing::_, ++place, december)));
    }
}

}  // namespace
}  // namespace qv::test
