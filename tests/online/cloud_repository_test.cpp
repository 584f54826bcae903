/*
 * Checks the repositories that mirror cloud records in memory, the boards made from them, and the
 * texts of the diagnostic records. ErrorOf runs a repository's routine to its end and returns its
 * error, while Put and Stored reach the database directly, as another client would. A repository
 * sees such changes only at its next Fetch. The board tests need no platform and work on plain
 * maps of scores and profiles.
 */
#include "online/cloud/cloud_repository.h"

#include "online/analytics/attribution_tracker_callbacks.h"
#include "online/cloud/cloud_boards.h"
#include "support/platform_test.h"

namespace qv::test {
namespace {

using namespace online;
using testing::HasSubstr;

// Plays both the sign-in service and its user, so clearing isSignedIn takes the user away as well.
struct FakeAuth : Object, ICloudAuth, ICloudUser {
    bool SingedIn() const override { return isSignedIn; }
    const ICloudUser* User() const override { return isSignedIn ? this : nullptr; }
    std::string Key() const override { return "me"; }

    bool isSignedIn = true;
};

class CloudRepositoryTest : public PlatformTest {
protected:
    RealtimeDatabase& Database() { return platform->Get<RealtimeDatabase>(); }

    // The operation's error; empty if it succeeds.
    std::string ErrorOf(Routine operation) {
        std::string message;
        const RoutineHandle handle = StartRoutineOn(
            *this, std::move(operation), [&](const std::exception& error) { message = error.what(); });
        // The operation gets four frames. It must have ended by then, because its error callback
        // writes to a local variable of this function.
        RunFrames(4);
        EXPECT_FALSE(handle.IsRunning());
        return message;
    }

    void Put(std::string path, std::string key, std::string json) {
        Database().UpdateChildren(std::move(path), {std::move(key), std::move(json)}, nullptr);
        RunFrames(2);
    }

    std::string Stored(std::string path) {
        std::string text;
        Database().Read(std::move(path), [&](const RealtimeDatabase::Snapshot& snapshot) {
            // Keys and values are joined without separators, so an expected text reads like
            // me{...}.
            for (const auto& [key, json] : snapshot.children) text += key + json;
        });
        RunFrames(2);
        return text;
    }

    FakeAuth auth;
};

TEST_F(CloudRepositoryTest, TheFirstFetchFillsAndLaterOnesMergeTheLatestChange) {
    ScoreRepository scores(auth);
    std::string lastLine;
    scores.SetLogger([&](const std::string& line) { lastLine = line; });
    EXPECT_EQ(ErrorOf(scores.Fetch()), "");

    Put("prod/score", "ann", R"({"score": 5, "updateTimeUtc": 9})");
    // A score that is not a number is skipped and counted as a bad object; the rest of the fetch
    // still succeeds.
    Put("prod/score", "bad", R"({"score": {"not": "a number"}})");
    EXPECT_EQ(ErrorOf(scores.Fetch()), "");
    EXPECT_EQ(lastLine, "repository.score : • fetch complete | badObjects : 1");

    Put("prod/score", "ann", R"({"score": 6})");
    Put("prod/score", "ann", R"({"score": 7})");
    // The two changes wait outside Data until the next Fetch, which applies only the latest: 7,
    // not 6. The update time stays 9, since neither change carried that field.
    EXPECT_EQ(scores.Data().at("ann").score, 5);
    EXPECT_EQ(ErrorOf(scores.Fetch()), "");
    EXPECT_EQ(scores.Data().at("ann").score, 7);
    EXPECT_EQ(scores.Data().at("ann").updateTimeUtc, 9);
    EXPECT_EQ(ErrorOf(scores.Fetch()), "");
    EXPECT_EQ(lastLine, "repository.score : • fetch complete | updated : 0 | removed : 0");
}

TEST_F(CloudRepositoryTest, OnlyTheOwnRecordIsWrittenAndOnlyWhenItCanBe) {
    // The last minute of December still belongs to that month, so the records go under 26-12-01.
    LeaderboardRepository board(auth, DateTime(2026, 12, 31, 23, 59));
    EXPECT_EQ(ErrorOf(board.SetScore(1).Push()), "• fail | msg: no userData found");
    auth.isSignedIn = false;
    EXPECT_THAT(ErrorOf(board.Add({})), HasSubstr("no user"));
    auth.isSignedIn = true;
    EXPECT_EQ(ErrorOf(board.Add({.score = 50, .startMonthWithScore = 50})), "");
    EXPECT_EQ(ErrorOf(board.Add({})), "• fail | msg: userData already exists");

    EXPECT_EQ(ErrorOf(board.SetScore(40).SetUpdateTimeUtc(3).Push()), "");
    Database().fault.SetMode(FaultSwitch::Mode::Failing);
    EXPECT_NE(ErrorOf(board.SetScore(90).Push()), "");
    EXPECT_NE(ErrorOf(board.Fetch()), "");
    // UserData still shows the 50 from Add. The successful push of 40 changed the database only,
    // and the fetch that would have brought it over failed.
    EXPECT_EQ(board.UserData()->Score(), 50);

    Relaunch();
    // After the relaunch the database holds the 40 that was pushed; nothing of the failed 90 got
    // in.
    EXPECT_EQ(Stored("prod/leaderboard/26-12-01"),
              R"(me{"isCollected":false,"score":40,"startMonthWithScore":40,"updateTimeUtc":3})");
}

TEST_F(CloudRepositoryTest, OfflineWritesOutlastTheRunAndAreSentWithTheConnection) {
    options.isTestMode = true;
    Relaunch();
    Database().SetPersistenceEnabled(true);
    Database().GoOffline();
    PlayerProfileRepository profiles(auth);
    EXPECT_EQ(ErrorOf(profiles.Add({"ada"})), "");
    Relaunch();
    // The write can be read back after the relaunch, though it has not been sent: the database
    // file appears only with the connection. Test mode puts it under dev, not prod.
    EXPECT_EQ(Stored("dev/player-profile"), R"(me{"name":"ada"})");
    EXPECT_FALSE(platform->GetDataFiles().Exists("cloud/database.json"));
    Database().GoOnline();
    EXPECT_THAT(platform->GetDataFiles().Read("cloud/database.json").value_or(""), HasSubstr("ada"));
}

TEST(CloudBoardsTest, TheTopFiftyAreFollowedByThePlayerAndNamelessUsersTakeNoPlace) {
    std::map<std::string, PlayerScore> scores{{"nameless", {9999, 0}}};
    Profiles profiles;
    for (int i = 1; i <= 300; ++i) {
        // Integer division gives players 2 and 3 the same score, 999. The earlier update time goes
        // first, so player i ranks exactly i-th among those with names.
        scores[std::to_string(i)] = {.score = 1000 - i / 2, .updateTimeUtc = i};
        profiles[std::to_string(i)] = {"P" + std::to_string(i)};
    }
    const auto board = MakeBoard(Rank(scores), profiles, "120");
    // Player 120 is outside the top fifty and is added as entry 51 with the real place. Player 50
    // is already among them, so that board keeps 50 entries.
    ASSERT_EQ(board.size(), 51u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(board[i].nickname, "P" + std::to_string(i + 1));
    EXPECT_EQ(board[50].place, 120);
    EXPECT_TRUE(board[50].isPlayer);
    EXPECT_EQ(MakeBoard(Rank(scores), profiles, "50").size(), 50u);

    std::vector<LeaderboardEntryDTO> padded(3);
    PadBoard(padded, Rank(scores), profiles, "1");
    ASSERT_EQ(padded.size(), 50u);
    // The three existing entries stay, and filling goes on in rank order. The nameless leader
    // comes first as "unknown", player 1 is left out as the player, and P2 follows as fifth with a
    // score of 0.
    EXPECT_EQ(padded[3].nickname, "unknown");
    EXPECT_EQ(padded[4].nickname, "P2");
    EXPECT_EQ(padded[4].place, 5);
    EXPECT_EQ(padded[4].score, 0);
}

TEST(DiagnosticTextsTest, EachRecordIsOneLineAndTheConversionDataAFieldALine) {
    EXPECT_EQ(PlayerProfileModel{"Ann"}.ToString(), "PlayerProfileModel { name : Ann }");
    EXPECT_EQ((PlayerScoreModel{90, 1797501600}).ToString(),
              "PlayerScoreModel { value : 90 | updateTimeUtc : 1797501600 }");
    EXPECT_EQ((LeaderboardScoreModel{true, 90, 70, 1797501600}).ToString(),
              "LeaderboardScoreModel { isCollected : True | score : 90 | startMonthWithScore : 70 | "
              "updateTimeUtc : 1797501600 }");
    // Fields that are not set keep their line with nothing after the colon, so the text has the
    // same lines for every record.
    EXPECT_EQ((ConversionData{.campaign = "winter", .af_status = "Organic", .adgroup = "owls"}).ToString(),
              "ConversionData\n• is_first_launch : False\n• campaign : winter\n• af_status : Organic\n"
              "• media_source : \n• adgroup : owls\n• af_message : ");
}

}  // namespace
}  // namespace qv::test
