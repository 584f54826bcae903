/*
 * Tests registration, sign-in, profile edits and tokens over HTTP. Each test gets its headers from
 * Register or LogIn, sends requests with them and mostly checks the outcome by status or by
 * reading /player back. Time comes from the fixture's `now`, so a token's expiry can be hit to the
 * millisecond.
 */
#include <fstream>

#include "backend/server_fixture.h"

namespace qv::backend {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;
using AccountsTest = ServerFixture;

TEST_F(AccountsTest, FirstLaunchRegistersAndLaterOnesLogIn) {
    const Answer unknown = Post("/auth/login", {{"username", "ann"}, {"password", kPassword}});
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.body, R"({"statusCode":404,"message":"USER_NOT_FOUND"})");

    const Headers ann = Register("ann", 12);
    // The whole body is compared as text, so key order counts too. The doubled braces are fmt
    // escapes for single ones.
    EXPECT_EQ(
        Get("/player", ann).body,
        fmt::format(R"({{"timestamp":{},"data":{{"nickname":"ann","coins":0,"score":12}}}})", now.load()));
    // An empty nickname keeps the stored one: the reads below still expect "ann" beside the new
    // coins and score.
    EXPECT_EQ(Patch("/player/update", {{"nickname", ""}, {"coins", 250}, {"score", 40}}, ann).status, 200);

    // The account was made at cost 1. After a restart at cost 4 its old token and its password
    // must both still work.
    options.scryptCost = 4;
    Restart();
    const json expected{{"nickname", "ann"}, {"coins", 250}, {"score", 40}};
    EXPECT_EQ(Get("/player", ann).Data(), expected);
    EXPECT_EQ(Get("/player", LogIn("ann")).Data(), expected);
    // This registration sends score 0, yet the stored 40 must stay.
    EXPECT_EQ(Get("/player", Register("ann")).Data(), expected) << "a repeated registration signs in";
}

TEST_F(AccountsTest, NicknameChangesOnlyItsOwnerAndMayBeRepeated) {
    const Headers ann = Register("ann"), bob = Register("bob");
    // The quote would end a string literal in SQL pasted together from text, and the Cyrillic
    // letters check that UTF-8 survives the round trip.
    const std::string nickname = "Аня'; DROP TABLE players; --";
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Patch("/profile/update-nickname", {{"nickname", nickname}}, ann).status, 200);
    }
    EXPECT_EQ(Get("/player", ann).Data()["nickname"], nickname);
    EXPECT_EQ(Get("/player", bob).Data()["nickname"], "bob");
}

TEST_F(AccountsTest, RefusesWrongPasswordsAndTokens) {
    const Headers ann = Register("ann");
    EXPECT_EQ(Post("/auth/login", {{"username", "ann"}, {"password", "guess"}}).status, 401);
    // Registering a taken login with another password must be refused, not overwrite the account.
    const json takeover{{"login", "ann"}, {"password", "guess"}, {"nickname", "x"},
                        {"platform", ""}, {"language", ""},      {"score", 0}};
    EXPECT_EQ(Post("/auth/register", takeover).status, 401);

    // One stranger sends no header, the other a real token with one character added.
    for (const Headers& stranger : {Headers{}, Headers{{"Authorization", ann.at("Authorization") + "0"}}}) {
        for (const char* path :
             {"/player", "/leaderboard/global", "/leaderboard/monthly", "/leaderboard/results"}) {
            EXPECT_EQ(Get(path, stranger).status, 401) << path;
        }
        for (const char* path :
             {"/player/update", "/profile/update-nickname", "/leaderboard/complete-result"}) {
            EXPECT_EQ(Patch(path, json::object(), stranger).status, 401) << path;
        }
    }
}

TEST_F(AccountsTest, TokenExpiresWhenItSays) {
    const Headers ann = Register("ann");
    const UnixMs expiry =
        Post("/auth/login", {{"username", "ann"}, {"password", kPassword}}).Data()["expiredAt"];
    // The expiry moment itself is already too late: the token works at expiry - 1 and fails at
    // expiry.
    now = expiry - 1;
    EXPECT_EQ(Get("/player", ann).status, 200);
    now = expiry;
    EXPECT_EQ(Get("/player", ann).status, 401);
}

TEST_F(AccountsTest, StoresNoSecretInTheClear) {
    // Drops the 7 characters of "Bearer " to leave the bare token.
    const std::string token = Register("recognisable").at("Authorization").substr(7);
    server.reset();
    std::ostringstream stored;
    for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
        EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600)) << file;
        stored << std::ifstream(file.path()).rdbuf();
    }
    EXPECT_THAT(stored.str(),
                AllOf(HasSubstr("recognisable"), Not(HasSubstr(kPassword)), Not(HasSubstr(token))));
}

TEST_F(AccountsTest, MalformedBodiesChangeNothing) {
    const Headers ann = Register("ann", 7);
    // Among these are a number one above the 32-bit maximum of 2147483647, a byte that is not
    // valid UTF-8, arrays nested 30,000 deep, and a correct object followed by two million spaces,
    // which leaves its length as the only thing to refuse.
    const std::string bodies[] = {
        "",
        "[]",
        R"({"nickname":"","coins":1,"sco)",
        R"({"nickname":"x","coins":1})",
        R"({"nickname":"x","coins":1,"score":"9"})",
        R"({"nickname":"x","coins":1,"score":1.5})",
        R"({"nickname":"x","coins":1,"score":2147483648})",
        "{\"nickname\":\"\xff\",\"coins\":1,\"score\":1}",
        R"({"coins":1,"score":1,"nickname":")" + std::string(500, 'x') + "\"}",
        R"({"a":)" + std::string(30'000, '[') + std::string(30'000, ']') + R"(,"b":1})",
        R"({"nickname":"x","coins":1,"score":1})" + std::string(2'000'000, ' '),
    };
    for (const std::string& body : bodies) {
        const Answer answer = Fetch(server->Url(), "PATCH", "/player/update", ann, body);
        ASSERT_EQ(answer.status, 400) << body.substr(0, 60);
        EXPECT_EQ(answer.Json()["statusCode"], 400);
    }
    EXPECT_EQ(Get("/player", ann).Data(), (json{{"nickname", "ann"}, {"coins", 0}, {"score", 7}}));
}

}  // namespace
}  // namespace qv::backend
