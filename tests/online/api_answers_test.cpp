/*
 * Runs the API client against a scripted peer and checks what the client sends and which answers
 * it accepts. The constructor points otherServerUrl at the peer, so Launch uses it in place of the
 * local server. Tests prepare an answer for each path, launch or sign in, and then read the peer's
 * record, the request journal or the stored nickname. Answers must be set before the launch,
 * because signing in already asks for the login and the player.
 */
#include "online/api_fixture.h"
#include "online/scripted_server.h"

namespace qv::test {
namespace {

using namespace online;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;
using Answer = ScriptedServer::Answer;

// The client against a server that may say anything.
class ApiAnswersTest : public ApiTest {
protected:
    ApiAnswersTest() {
        otherServerUrl = peer.Url();
        // By the answer's own time the token lasts 100,000,000 seconds, over three years, so it
        // does not run out during these tests.
        peer.Set("auth/login",
                 {200, R"({"timestamp":1797501600000,"data":{"token":"t","expiredAt":1897501600000}})"});
    }

    // Each also holds for an empty list, so answers that are refused without a parse error pass
    // too.
    void ForgiveParseErrors() { EXPECT_THAT(errors.Take(), testing::Each("JsonWrapper | PARSE_ERROR")); }

    ScriptedServer peer;
};

TEST_F(ApiAnswersTest, EachRequestHasItsVerbPathTokenAndBody) {
    for (const char* path : {"player/update", "profile/update-nickname", "leaderboard/complete-result"}) {
        peer.Set(path, {200, "{}"});
    }
    SignIn();
    api->UpdatePlayer(5, 7);
    // The quote in the name must reach the peer escaped, or the body would not be valid JSON.
    api->UpdateNickname("A\"n");
    api->CompleteLeaderboardResultAsync(9);
    Await(api->FetchAllTimeLeaderboardAsync());
    Await(api->FetchMonthlyLeaderboardAsync());
    Await(api->FetchLeaderboardResultsAsync());

    const auto read = [](const char* line) { return FieldsAre(line, "Bearer t", "", "", ""); };
    const char* json = "application/json; charset=utf-8";
    EXPECT_THAT(
        peer.Take(),
        ElementsAre(
            FieldsAre("POST /auth/login", "", "", json,
                      testing::MatchesRegex(R"(\{"username":"[-0-9a-f]{36}","password":".{8}"\})")),
            read("GET /player"),
            FieldsAre("PATCH /player/update", "Bearer t", "", json, R"({"nickname":"","coins":5,"score":7})"),
            FieldsAre("PATCH /profile/update-nickname", "Bearer t", "", json, R"({"nickname":"A\"n"})"),
            FieldsAre("PATCH /leaderboard/complete-result", "Bearer t", "", json, R"({"resultId":9})"),
            read("GET /leaderboard/global?count=50"), read("GET /leaderboard/monthly?count=50"),
            read("GET /leaderboard/results")));
    EXPECT_TRUE(api->IsAvailableNow()) << "a write needs no data in its answer";
}

TEST_F(ApiAnswersTest, ABadAnswerToAReadIsNoAnswerAndIsNotCached) {
    // One body holds the fields of all three reads, so the same answer can be given on each path.
    const std::string good =
        R"({"timestamp":1797501600000,"data":{"nickname":"Ann","entries":[],"results":[]}})";
    // Several cases spoil the good body in one way only: its status, its last brace, a cut
    // connection, or a mebibyte of trailing spaces that is still valid JSON.
    const Answer answers[] = {
        {200, ""},
        {204, ""},
        {200, "<html>Sign in to this network</html>"},
        {502, "<html>Bad gateway</html>"},
        {500, good},
        {200, good.substr(0, good.size() - 1)},
        {.body = good, .isCutOff = true},
        {200, good + std::string(1 << 20, ' ')},
        {200, std::string(100'000, '[')},
        {200, R"({"timestamp":1797501600000})"},
        {200, R"({"timestamp":1797501600000,"data":null})"},
        {200, R"({"timestamp":1797501600000,"data":[1]})"},
        {200, R"({"timestamp":1e99,"data":{}})"},
    };
    const auto answerReadsWith = [this](const Answer& answer) {
        for (const char* path : {"player", "leaderboard/global", "leaderboard/results"})
            peer.Set(path, answer);
        SignIn();
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.body.substr(0, 100));
        answerReadsWith(answer);
        EXPECT_FALSE(Await(api->FetchAllTimeLeaderboardAsync()));
        EXPECT_FALSE(Await(api->FetchLeaderboardResultsAsync()));
        // SignIn has emptied the journal, so these are the two fetches alone. A cached bad answer
        // would leave fewer in a later round, and an immediate retry would add more.
        EXPECT_THAT(Requests(), SizeIs(2));
        EXPECT_EQ(StoredNickname(), "");
        ForgiveParseErrors();
    }
    // The unspoilt body on the same paths succeeds, which shows that the refusals above came from
    // the defects.
    answerReadsWith({200, good});
    EXPECT_TRUE(Await(api->FetchAllTimeLeaderboardAsync()));
    EXPECT_TRUE(Await(api->FetchLeaderboardResultsAsync()));
    EXPECT_EQ(StoredNickname(), "Ann");
}

TEST_F(ApiAnswersTest, SigningInTakesATokenAndATimeStamp) {
    for (const char* body : {R"({"timestamp":1797501600000,"data":{"token":"","expiredAt":1897501600000}})",
                             R"({"data":{"token":"t","expiredAt":1897501600000}})",
                             R"({"timestamp":-1,"data":{"token":"t","expiredAt":1897501600000}})"}) {
        peer.Set("auth/login", {200, body});
        Launch();
        // Timeline(31) covers seconds 0 to 30, just enough to see the first attempt refused and
        // the second one made.
        EXPECT_THAT(Timeline(31), ElementsAre("0 auth/login 200", "30 auth/login 200")) << body;
        EXPECT_FALSE(api->IsInitialized());
    }
}

TEST_F(ApiAnswersTest, TheErrorCodeComesFromTheBody) {
    peer.Set("auth/login", {500, R"({"statusCode":404,"message":"USER_NOT_FOUND"})"});
    Launch();
    // The journal shows the HTTP status, 500, but the client goes on to register, as it does for a
    // 404. No answer is prepared for that path, hence the second line.
    EXPECT_THAT(Timeline(1), ElementsAre("0 auth/login 500", "0 auth/register 404"));
}

}  // namespace
}  // namespace qv::test
