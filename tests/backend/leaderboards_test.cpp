/*
 * Tests the global and monthly boards and the results of finished months. Players register with
 * known scores, the clock is moved across month ends, and the outcome is read through Rows,
 * Entries or Results. A month's results are fixed by the scores held when it ended, so the order
 * of clock moves and score updates matters in these tests.
 */
#include "backend/server_fixture.h"

namespace qv::backend {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;

class LeaderboardsTest : public ServerFixture {
protected:
    void SetScore(const Headers& player, int score) {
        // The update carries all three fields, so it also puts coins at 0; the empty nickname
        // keeps the old one.
        ASSERT_EQ(Patch("/player/update", {{"nickname", ""}, {"coins", 0}, {"score", score}}, player).status,
                  200);
    }

    json Entries(const std::string& board, const Headers& player) {
        return Get("/leaderboard/" + board, player).Data().at("entries");
    }

    // "PLACE NICKNAME SCORE", with a star on the player's own row.
    std::vector<std::string> Rows(const std::string& board, const Headers& player) {
        std::vector<std::string> rows;
        for (const json& entry : Entries(board, player)) {
            rows.push_back(fmt::format("{} {} {}{}", entry["place"].get<int>(),
                                       entry["nickname"].get<std::string>(), entry["score"].get<int>(),
                                       entry["isPlayer"].get<bool>() ? "*" : ""));
        }
        return rows;
    }

    json Results(const Headers& player) { return Get("/leaderboard/results", player).Data().at("results"); }
};

TEST_F(LeaderboardsTest, BoardAlwaysHasThePlayersOwnRow) {
    const Headers ann = Register("ann", 30);
    Register("bob", 50);
    Register("cy", 30);
    const Headers dee = Register("dee", 0);
    EXPECT_THAT(Rows("global?count=2", ann), ElementsAre("1 bob 50", "2 ann 30*"));
    // Dee is outside the first two, so her row is added after them with her true place: behind bob
    // at 50 and ann and cy at 30, she is fourth.
    EXPECT_THAT(Rows("monthly?count=2", dee), ElementsAre("1 bob 50", "2 ann 30", "4 dee 0*"));
    EXPECT_EQ(Get("/leaderboard/global?count=many", ann).status, 400);
}

TEST_F(LeaderboardsTest, MonthIsSettledBeforeTheFirstAnswerOfTheNext) {
    now = Midnight(2027y / 1 / 1) - 1;
    const Headers ann = Register("ann", 100), bob = Register("bob", 80);
    EXPECT_EQ(Results(ann), json::array());

    now += 1;
    // These are the first requests of January. December must be settled with 100 and 80 before
    // they take effect, which is why bob is second in its results although he leads afterwards.
    SetScore(bob, 130);
    SetScore(ann, 110);
    // The monthly score is what was gained since the month began: 130 - 80 = 50 for bob and 110 -
    // 100 = 10 for ann.
    EXPECT_THAT(Rows("monthly?count=50", ann), ElementsAre("1 bob 50", "2 ann 10*"));
    EXPECT_THAT(Rows("global?count=50", ann), ElementsAre("1 bob 130", "2 ann 110*"));
    const json expected{{"isRewarded", true},
                        {"isCollected", false},
                        {"resultId", 2},
                        {"place", 2},
                        {"eventStartAt", Midnight(2026y / 12 / 1)}};
    EXPECT_EQ(Results(bob), json::array({expected}));
}

TEST_F(LeaderboardsTest, FirstTenAreRewardedOnceAndOnlyForMonthsTheyPlayed) {
    // Scores run from 99 for player "1" down to 89 for player "11", so names match places.
    for (int place = 1; place <= 11; ++place) Register(std::to_string(place), 100 - place);
    now = Midnight(2027y / 1 / 5);
    Restart();
    LogIn("1");
    // The clock steps back into December, which is already settled. Player "1" must still end up
    // with just two results, for December and January.
    now = Midnight(2026y / 12 / 20);
    LogIn("1");
    now = Midnight(2027y / 4 / 5);

    EXPECT_EQ(Results(LogIn("1")).size(), 2);
    // Player "10" was away in January, so December alone counts.
    EXPECT_EQ(Results(LogIn("10")).size(), 1);
    EXPECT_EQ(Results(LogIn("10"))[0]["isRewarded"], true);
    EXPECT_EQ(Results(LogIn("11"))[0]["isRewarded"], false);
}

TEST_F(LeaderboardsTest, OnlyItsOwnerCompletesAResult) {
    Register("ann", 10);
    now = Midnight(2027y / 1 / 2);
    const Headers ann = LogIn("ann"), bob = Register("bob");
    const json body{{"resultId", Results(ann).at(0)["resultId"]}};

    EXPECT_EQ(Patch("/leaderboard/complete-result", body, bob).status, 404);
    EXPECT_EQ(Results(ann)[0]["isCollected"], false);
    // Completing a result twice is allowed and succeeds both times.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Patch("/leaderboard/complete-result", body, ann).status, 200);
    EXPECT_EQ(Results(ann)[0]["isCollected"], true);
}

TEST_F(LeaderboardsTest, RivalsKeepPlayingAndCompeteForThePrizes) {
    options.hasRivals = true;
    Restart();
    const Headers ann = Register("ann", 5000);
    const json before = Entries("monthly?count=50", ann);
    // Exactly 50 rows means ann is among them; from a lower place her own row would make it 51.
    EXPECT_EQ(before.size(), 50);

    // A new seed would produce a different board if the rivals were drawn again.
    options.seed = 99;
    Restart();
    EXPECT_EQ(Entries("monthly?count=50", ann), before) << "the data folder keeps its rivals";

    now = Midnight(2027y / 1 / 1) - 1;
    // With a count of 1, the leader is at index 0 and ann's own row at index 1.
    const json last = Entries("monthly?count=1", LogIn("ann"));
    EXPECT_GT(last[0]["score"], before[0]["score"]);
    EXPECT_GT(last[1]["place"], 10);

    now = Midnight(2027y / 1 / 20);
    // The settled place must equal the one seen a millisecond before the month ended.
    EXPECT_EQ(Results(LogIn("ann")).at(0)["place"], last[1]["place"]);
}

}  // namespace
}  // namespace qv::backend
