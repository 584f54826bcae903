/*
 * Plays the monthly and all-time boards against the local server, from giving a nickname to being
 * paid for a month's place. The clock starts two hours before the end of December 2026, so a short
 * absence turns the month. The two prize tests then spoil the report to the server in different
 * ways and count coins, which must grow by 1000 just once. The last two tests inject a scripted
 * controller and look at the dialog alone.
 */
#include "core/dialogs/i_dialog_factory.h"
#include "core/features/i_feature_provider.h"
#include "features/leaderboard/leaderboard_component.h"
#include "features/leaderboard/leaderboard_dialog.h"
#include "platform/analytics/product_analytics.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// As a score this puts the player in the first row of the local server's board.
constexpr int kUnbeatable = 900'000;
constexpr const char* kOpen = "tap Leaderboard/View/Open";

class LeaderboardTest : public GameTest {
protected:
    LeaderboardTest() {
        // Two hours are left of the month: the countdown starts from there, and an absence of 7300
        // seconds (2 h 1 min 40 s) goes past it.
        now = "2026-12-31T22:00:00";
        // With the other home features off, their pop-ups can't get in front of the button or into
        // the list of dialogs.
        Json remote = HomeFeaturesOffBut("leaderboards_setup");
        remote["leaderboards_setup"] = {{"isEnable", true}, {"levelRequired", 4}};
        SetRemoteConfig(remote.dump());
    }

    // Fits only a player without a nickname, since the dialog with Submit doesn't come up once a
    // name has been given.
    void OpenAndSign() { DoAll({kOpen, "settle", "type Ann", "tap Submit", "settle"}); }
    std::vector<std::string> Dialogs() { return Do("state")["dialogs"]; }
    int Coins() { return player->PlayerData().coins; }

    // Returns an empty path if there is no such folder; the caller's check on the number of
    // removed files then fails.
    std::filesystem::path CacheFolder() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            if (entry.path().string().ends_with("var/cache")) return entry.path();
        }
        return {};
    }

    Service<IPlayerDataController> player;
};

TEST_F(LeaderboardTest, BothBoardsShowAndTheNicknameIsAskedForUntilItIsGiven) {
    LaunchAtHome(kUnbeatable);
    Log("analytics");
    DoAll({kOpen, "settle", "tap CreateProfileDialog/View/Group/Safe/Window/Close", "settle", "tap Close",
           "settle"});
    // Closing the nickname dialog and the boards again has still reported one view, of the board
    // that opens first.
    EXPECT_THAT(Reported({"leaderboard"}), ElementsAre("leaderboard_view level=4 type=monthly"));
    // The space, the Cyrillic letter and the exclamation mark are dropped. That leaves ab, which
    // is too short to submit; the next input adds only _9 to it.
    DoAll({kOpen, "settle", "type a я!b"});
    EXPECT_FALSE(IsShown("Submit"));
    DoAll({"type <_9>", "tap Submit", "settle"});
    EXPECT_EQ(TextOf("Player/Entry/Name"), "ab_9");
    EXPECT_EQ(TextOf("Row1/Entry/Name"), "ab_9");
    EXPECT_EQ(GetDriver().GetPlatform().Get<ProductAnalytics>().UserProperties().at("username"), "ab_9");
    EXPECT_THAT(TextOf("TimeLeft/Countdown"), testing::StartsWith("01:59:"));
    DoAll({"tap Row2/Entry/Gift", "wait 0.8"});
    EXPECT_EQ(TextOf("Full/Coins/Amount"), "700");

    DoAll({"restart", "settle", kOpen, "settle"});
    // The boards alone: the name has outlived the restart, so it isn't asked for again.
    EXPECT_THAT(Dialogs(), ElementsAre("ILeaderboardDialog"));
    Log("analytics");
    DoAll({"tap AllTime", "wait 0.5"});
    EXPECT_THAT(Reported({"leaderboard"}), ElementsAre("leaderboard_view level=4 type=alltime"));
    EXPECT_EQ(TextOf("Player/Entry/Name"), "ab_9") << "the server has kept it";
    EXPECT_EQ(TextOf("Player/Entry/Score/Value"), "900000");
    // Gifts and the countdown belong to the monthly board.
    EXPECT_FALSE(IsShown("Row2/Entry/Gift"));
    EXPECT_FALSE(IsShown("TimeLeft/Countdown"));
}

TEST_F(LeaderboardTest, AMonthsPrizeIsPaidOnceThoughTheServerNeverHearsOfIt) {
    LaunchAtHome(kUnbeatable);
    OpenAndSign();
    const int coins = Coins();
    // From here on the server refuses the report that a result was received, while the absence
    // carries the clock from 22:00 into January.
    DoAll({"set server 400 leaderboard/complete-result", "away 7300", "wait 8"});
    EXPECT_THAT(Dialogs(), IsEmpty()) << "the boards close as the month turns";
    // Another month passes with the first one's result still in the queue.
    DoAll({"away 2700000", "wait 8", "tap Play", "wait 5"});
    // 2700000 seconds are 31.25 days, more than the whole of January, so it is February by now and
    // the dialog still has to speak of December.
    ASSERT_THAT(Dialogs(), ElementsAre("ILeaderboardAchievementDialog"));
    EXPECT_EQ(TextOf("Body/Result"), "You finished #1\nDecember, 2026");
    EXPECT_THAT(TextOf("Body/Message"), testing::HasSubstr("January, 2027"));

    // The second tap falls on a claim already made and must not pay again.
    DoAll({"tap 5 900", "tap 5 900", "wait 6"});
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_EQ(Coins(), coins + 1000);

    // The client gives the refused request up, and next month the server offers the result again.
    for (const char* relaunch : {"kill", "restart 2700000"}) {
        DoAll({relaunch, "settle"});
        // The API has to be up before the check, or a missing dialog might only mean that the
        // server had not been asked yet.
        RunUntil([] { return Service<IApiService>()->IsInitialized(); }, 200);
        DoAll({"wait 1", "tap Play", "wait 5"});
        EXPECT_THAT(Dialogs(), IsEmpty());
        EXPECT_EQ(Coins(), coins + 1000);
    }
}

TEST_F(LeaderboardTest, APrizeWhoseMarkWasLostToAKillIsReportedAgainAndNotPaidAgain) {
    LaunchAtHome(kUnbeatable);
    OpenAndSign();
    const int coins = Coins();
    DoAll({"restart 7300", "settle"});
    ASSERT_THAT(Dialogs(), ElementsAre("ILeaderboardAchievementDialog"));
    // The stalled server leaves the report without an answer, so the coins are paid on the device
    // while the server still holds the result as open.
    DoAll({"set server stall leaderboard/complete-result", "tap Claim", "wait 1"});
    // Deletes what the cache remembered of the claim; the count proves that there was something to
    // delete.
    ASSERT_GT(std::filesystem::remove_all(CacheFolder()), 0u);
    DoAll({"kill", "set server ok"});
    Log("http");

    DoAll({"settle", "tap Play", "wait 5"});
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_EQ(Coins(), coins + 1000);
    // The result is offered again, but it leads only to a new report and not to the dialog or to
    // coins.
    EXPECT_THAT(LogNames("http"), testing::Contains(testing::HasSubstr("complete-result")));
}

TEST_F(LeaderboardTest, EachReasonForHavingNoBoardsHasItsDialog) {
    DoAll({"settle", "goto 1 3", "restart", "settle"});
    // At level 3 with 4 required there is no button at all, and the heart gives the explanation.
    EXPECT_FALSE(IsShown("Leaderboard/View/Open"));
    Do("tap Score/Container/Heart");
    Do("settle");
    EXPECT_THAT(TextOf("Body/Message"), testing::HasSubstr("level 4"));

    DoAll({"tap Ok", "settle"});
    LaunchAtHome(0);
    // Signing here keeps the nickname dialog out of the lists that are compared below.
    OpenAndSign();
    DoAll({"tap Close", "settle", "set network off", kOpen, "settle"});
    EXPECT_THAT(Dialogs(), ElementsAre("INoInternetDialog"));

    DoAll({"tap Ok", "settle", "set network on", "set server down", kOpen, "settle"});
    // The boards have opened before the failure is known, so the complaint lies on top of them,
    // and its Ok closes both.
    EXPECT_THAT(Dialogs(), ElementsAre("ILeaderboardDialog", "IServerUnavailableDialog"));
    DoAll({"tap Ok", "settle"});
    EXPECT_THAT(Dialogs(), IsEmpty());

    DoAll({"restart", "settle", kOpen, "settle"});
    // After a restart the complaint comes alone, with no boards opened behind it.
    EXPECT_THAT(Dialogs(), ElementsAre("IServerUnavailableDialog"));
}

// Gives the dialog boards that the local server never would.
struct ScriptedBoards final : Object, ILeaderboardController {
    Task<std::optional<LeaderboardDTO>> FetchMonthlyLeaderboardAsync() override {
        // Holds the answer back until the test sets isAnswering. The board is read only after
        // that, so it can still be changed while the dialog waits.
        co_await WaitUntil([this] { return isAnswering; });
        co_return board;
    }
    Task<std::optional<LeaderboardDTO>> FetchAllTimeLeaderboardAsync() override { co_return std::nullopt; }
    const LeaderboardSettings& Settings() const override { return settings; }
    const LeaderboardRewardsSettings& RewardsSettings() const override { return rewards; }
    bool IsEnableNow() const override { return true; }
    bool IsButtonEnable() const override { return true; }
    void ShowLeaderboardDialog() override {}
    void ShowLeaderboardDialogAfterTooltip(Action) override {}
    void ShowLeaderboardUnavailableDialog() override {}
    void ShowLevelRequiredDialog() override {}
    // Counts the complaint and drops the continuation, so nothing follows from it.
    void ShowServerUnavailableDialog(Action) override { ++complaints; }

    LeaderboardSettings settings;
    LeaderboardRewardsSettings rewards;
    std::optional<LeaderboardDTO> board;
    bool isAnswering = false;
    int complaints = 0;
};

TEST_F(LeaderboardTest, ALateAnswerIsIgnoredAndAStrangeBoardStillShows) {
    options.language = "ru";
    LaunchAtHome(0);
    ScriptedBoards boards;
    ILeaderboardDialog& dialog = Service<IDialogFactory>()->GetDialog<ILeaderboardDialog>()->Inject(boards);
    dialog.Show();
    Do("settle");
    dialog.Hide();
    // The answer let through here is empty, since board is not set yet. A dialog that still
    // listened would take it for a failure and complain.
    boards.isAnswering = true;
    Do("settle");
    EXPECT_EQ(boards.complaints, 0);
    // Hiding must also have ended the subscription to the timer.
    EXPECT_TRUE(boards.OnMonthlyTimerChanged.IsEmpty());

    // Markup in a name, a negative place, a name of 200 letters and a score of zero. Neither entry
    // is marked as the player's own, so the Player row has to stay hidden.
    boards.board = {{{false, "<b>{[VALUE]}</b>", -4, 1}, {false, std::string(200, 'W'), 12500, 0}}};
    dialog.Show();
    DoAll({"settle", "tap AllTime", "wait 0.5"});
    EXPECT_EQ(TextOf("Row1/Entry/Name"), "<b>{[VALUE]}</b>");
    // 12500 shortened to thousands, with the Russian decimal comma.
    EXPECT_EQ(TextOf("Row2/Entry/Place"), " 12,5k");
    EXPECT_FALSE(IsShown("Row3/Entry/Name"));
    EXPECT_FALSE(IsShown("Player/Entry/Name"));
}

// The widest names that the nickname dialog lets through, and the Cyrillic that another client may have sent.
TEST_F(LeaderboardTest, TheWidestNamesFitTheirRowsInBothLanguages) {
    const std::string widest = "WWWWWWWWWWWWWWWW";
    const std::string cyrillic = "ШШШШШШШШШШШШШШШШ";
    ScriptedBoards boards;
    boards.isAnswering = true;
    // The entry marked true is the player's own and fills the Player row.
    boards.board = {{{false, cyrillic, 1, 9'999'999}, {true, widest, 7, 1'234'567}, {false, widest, 8, 12}}};
    LaunchAtHome(0);
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        // Relaunches only when the language really changes, as the game is already running in one
        // of the two.
        if (options.language != language) {
            options.language = language;
            Relaunch();
            Do("settle");
        }
        Service<IDialogFactory>()->GetDialog<ILeaderboardDialog>()->Inject(boards).Show();
        Do("settle");
        // The names have to be on screen in full before the check for overflowing text means
        // anything.
        ASSERT_EQ(TextOf("Row1/Entry/Name"), cyrillic);
        ASSERT_EQ(TextOf("Player/Entry/Name"), widest);
        EXPECT_THAT(OverflowingTexts(), IsEmpty());
        DoAll({"tap Close", "settle"});
    }
}

}  // namespace
}  // namespace qv::test
