/*
 * Plays the game through its command interface to check when interstitials appear, how rewarded
 * videos end, and who pays for them. Remote config supplies the level bands, "set ads" chooses the
 * outcome of the next ads, and taps lead through the dialogs. Results are read from the player's
 * coins, the viewer's callbacks and the logs. Reading a log also empties it, so an expectation
 * covers what happened since the previous reading.
 */
#include "core/ads/ads_dialogs.h"
#include "core/ads/i_ads_manager.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "engine/audio/audio_mixer.h"
#include "engine/loop/engine.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GameTest {
protected:
    // Takes the bands as JSON objects joined by commas; their order matters, since the first one
    // that holds a level decides.
    void SetBands(const std::string& bands) {
        SetRemoteConfig(R"({"interstitial_ads_setup": {"isEnable": true, "showAdsParams": [)" + bands +
                        "]}}");
    }
    static std::string Band(int from, int to, int frequency) {
        return Json{{"levelsRange", {{"_minimum", from}, {"_maximum", to}}}, {"frequency", frequency}}.dump();
    }
    void GoHome() { DoAll({"settle", "goto 1 4", "restart", "settle"}); }

    std::vector<int> DueLevels(int last) {
        std::vector<int> levels;
        for (int level = 1; level <= last; ++level) {
            if (ads->IsInterstitialTime(level)) levels.push_back(level);
        }
        return levels;
    }

    // The placements of the interstitials shown since the last call.
    std::vector<std::string> Interstitials() {
        std::vector<std::string> placements;
        for (const Json& entry : Log("ads")) {
            if (entry["name"] == "interstitial_shown") placements.push_back(entry["placement"]);
        }
        return placements;
    }

    // The analytics events about ads since the last call, each with its item or else its screen.
    std::vector<std::string> Reported() {
        std::vector<std::string> events;
        for (const Json& entry : Log("analytics")) {
            const std::string name = entry["name"];
            // Entries are logged by sink, and reading a single sink keeps an event sent to several
            // from being counted more than once.
            if (entry["sink"] != "attribution") continue;
            if (!name.starts_with("rewarded_") && !name.starts_with("interstitial_")) continue;
            const Json& params = entry["params"];
            events.push_back(name + " " + params.value("item", params.value("trigger_screen", "")));
        }
        return events;
    }
    static bool IsMuted() { return Engine::Current().Audio().IsPaused(); }

    void Offer() {
        dialogs->GetDialog<IRewardedVideoDialog>()->Set(25, AdsPlacementType::RVOnMarket)->Show();
        Do("settle");
    }
    // Opens the viewer and notes its callbacks in order: "watched" or "unwatched" for a video that
    // was shown, "won" or "lost" when the viewer closes, then "hidden". A video that could not be
    // shown brings neither of the first two.
    void View() {
        const auto note = [this](const char* what) { return [this, what] { heard.emplace_back(what); }; };
        heard.clear();
        auto* view = dialogs->GetDialog<IRewardedVideoView>();
        view->OnHideComplete.Add(note("hidden"));
        view->SetPlacement(AdsPlacementType::RVOnDailyGift)
            ->SetWatchResults(note("watched"), note("unwatched"))
            ->SetWatchResultsOnClosed(note("won"), note("lost"))
            ->Show();
        Do("settle");
    }
    void Tap(const std::string& path) { DoAll({"tap " + path, "wait 0.4", "settle"}); }
    int Coins() const { return player->PlayerData().coins; }
    bool IsDialogOpen() { return !Do("state")["dialogs"].empty(); }

    Service<IAdsManager> ads;
    Service<IDialogFactory> dialogs;
    Service<IPlayerDataController> player;
    std::vector<std::string> heard;
};

TEST_F(AdsTest, InterstitialsAreDueByTheFirstBandThatHoldsTheLevel) {
    // The first band runs backwards and holds no level. From 3 to 10 every second level is due,
    // counted from the band's start, so 4 is not, though the later band for 4 alone would allow
    // it. From 11 to 17 it is every third: 11, 14, 17. A negative frequency acts like 1, giving 20
    // and 21.
    SetBands(Band(9, 1, 1) + "," + Band(3, 10, 2) + "," + Band(4, 4, 1) + "," + Band(11, 17, 3) + "," +
             Band(20, 21, -4));
    Do("settle");
    EXPECT_THAT(DueLevels(30), ElementsAre(3, 5, 7, 9, 11, 14, 17, 20, 21));
    Do("set network off");
    EXPECT_THAT(DueLevels(30), IsEmpty());
}

TEST_F(AdsTest, InterstitialsPlayBeforeTheirLevelsExceptAfterAChapter) {
    // The second chapter starts at level 6.
    SetBands(Band(6, 6, 1) + "," + Band(3, 10, 2));
    DoAll({"settle", "goto 1 3", "play 0"});
    // Empties both logs, so that ads from the setup do not count.
    Log("ads");
    Log("analytics");
    std::vector<int> played;
    std::vector<std::string> reported;
    for (int level = 4; level <= 7; ++level) {
        Do("play 1");
        for (const std::string& placement : Interstitials()) {
            EXPECT_EQ(placement, "level_complete");
            played.push_back(level);
        }
        std::ranges::move(Reported(), std::back_inserter(reported));
    }
    // The bands make 5, 6 and 7 due, but 6 opens a chapter and is passed over. Level 4 lies in the
    // second band and falls between its turns.
    EXPECT_THAT(played, ElementsAre(5, 7));
    EXPECT_THAT(reported, ElementsAre("interstitial_ad_success level_complete",
                                      "interstitial_ad_success level_complete"));
}

TEST_F(AdsTest, PlayLeadsToTheLevelHoweverTheInterstitialEnds) {
    SetBands(Band(1, 1000, 1));
    GoHome();
    // The count adds up over the restarts: failed and unfilled ads leave it at 0, a shown one
    // makes it 1, and a skipped one still counts, making it 2.
    for (const auto& [outcome, count] : {std::pair{"fail", 0}, {"nofill", 0}, {"ok", 1}, {"skip", 2}}) {
        SCOPED_TRACE(outcome);
        DoAll({std::string("set ads ") + outcome, "restart", "settle"});
        Tap("Play");
        EXPECT_EQ(Do("state")["screen"], "level");
        EXPECT_EQ(ads->AdsStatistic().interstitialCount, count);
        EXPECT_THAT(Reported(),
                    ElementsAre(count > 0 ? "interstitial_ad_success home" : "interstitial_ad_fail home"));
        // However the ad ended, the sound must be back once the level is open.
        EXPECT_FALSE(IsMuted());
    }
}

TEST_F(AdsTest, RemovingAdsEndsInterstitialsForGoodButNotVideos) {
    SetBands(Band(1, 1000, 1));
    GoHome();
    ads->RemoveAds();
    // The restart shows that the removal was saved and does not just hold for the running game.
    DoAll({"restart", "settle", "play 1"});
    EXPECT_THAT(Interstitials(), IsEmpty());
    View();
    EXPECT_THAT(heard, ElementsAre("watched", "won", "hidden"));
}

TEST_F(AdsTest, TheOfferPaysOnceForAWatchedVideoAndNeverForAClosedOne) {
    GoHome();
    const int coins = Coins();
    Offer();
    // Waits for three seconds instead of settling, so the video is still playing when the sound is
    // checked and when it is closed early.
    DoAll({"tap Request/Body/Watch", "wait 3"});
    EXPECT_TRUE(IsMuted());
    Tap("Ad/Close");
    EXPECT_FALSE(IsMuted());
    EXPECT_FALSE(IsDialogOpen());
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(LogNames("ads"), ElementsAre("video_shown", "video_closed"));

    Offer();
    Tap("Request/Body/Watch");
    // The coins are there before Collect is tapped, so leaving the dialog in another way cannot
    // lose them, and Collect must not add them again.
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_THAT(LogNames("ads"), ElementsAre("video_shown", "video_rewarded", "video_closed"));
    // Both taps are reported, but closing the first video early is neither a success nor a
    // failure.
    EXPECT_THAT(Reported(),
                ElementsAre("rewarded_tap coins", "rewarded_tap coins", "rewarded_ad_success coins"));
    Tap("Collect");
    EXPECT_FALSE(IsDialogOpen());
    Relaunch();
    Do("settle");
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_EQ(ads->AdsStatistic().rewardedVideoCount, 1);
}

TEST_F(AdsTest, TheOfferCanBeRetriedAfterAFailureAndGivesUpAtASecondTimeOut) {
    GoHome();
    const int coins = Coins();
    Do("set ads nofill");
    Offer();
    // The first missing video offers a retry; the second, in the same dialog, closes it without a
    // further question.
    Tap("Request/Body/Watch");
    Tap("Retry");
    EXPECT_FALSE(IsDialogOpen());

    Do("set ads fail");
    Offer();
    Tap("Request/Body/Watch");
    EXPECT_EQ(Coins(), coins);
    Do("set ads ok");
    // The retry stays in the same dialog and pays as a first try would, even when the success
    // screen is closed and not collected.
    Tap("Retry");
    Tap("Success/Close");
    EXPECT_EQ(Coins(), coins + 25);

    Do("set network off");
    Offer();
    Tap("Request/Body/Watch");
    EXPECT_EQ(Do("state")["dialogs"], Json::array({"INoInternetDialog"}));
}

TEST_F(AdsTest, TheLevelsVideoPaysOnceWhenWatchedAndNeverWhenSkipped) {
    SetRemoteConfig(R"({"starting_coins_number": "10"})");
    DoAll({"settle", "goto 3 2", "play 0", "set ads skip"});
    const int coins = Coins();
    Tap("Video/Watch");
    // A skipped video pays nothing but leaves the offer in place, so the same button can be tapped
    // again.
    EXPECT_EQ(Coins(), coins);
    Do("set ads ok");
    Tap("Video/Watch");
    Tap("Collect");
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_THAT(Reported(), ElementsAre("rewarded_tap level_coins", "rewarded_tap level_coins",
                                        "rewarded_ad_success level_coins"));
    EXPECT_FALSE(IsDialogOpen());
}

TEST_F(AdsTest, TheViewerReportsEveryEndingOnce) {
    GoHome();
    Do("set ads skip");
    View();
    EXPECT_THAT(heard, ElementsAre("unwatched", "lost", "hidden"));
    EXPECT_THAT(Reported(), IsEmpty()) << "a video that was not watched to its end did not fail";

    Do("set ads fail");
    View();
    // After a failure the viewer waits for the player, and reports "lost" only when it is closed.
    Tap("Fail/Close");
    EXPECT_THAT(heard, ElementsAre("lost", "hidden"));
    EXPECT_THAT(Reported(), ElementsAre("rewarded_ad_fail daily_gift"));

    Do("set ads nofill");
    View();
    Tap("Retry");
    // Two unfilled tries have not ended anything yet: the viewer still offers a retry, so its
    // owner hears nothing.
    EXPECT_THAT(heard, IsEmpty());
    Do("set ads ok");
    Tap("Retry");
    EXPECT_THAT(heard, ElementsAre("watched", "won", "hidden"));
    // One event for each unfilled try. The video watched in the end adds none, so the viewer
    // leaves reporting a success to others.
    EXPECT_THAT(Reported(), ElementsAre("rewarded_ad_fail daily_gift", "rewarded_ad_fail daily_gift"));

    Do("set network off");
    View();
    // Without a network the player first gets a message; the loss is reported when it is
    // dismissed, and not as a failed ad.
    EXPECT_THAT(heard, IsEmpty());
    Tap("Ok");
    EXPECT_THAT(heard, ElementsAre("lost", "hidden"));
    EXPECT_THAT(Reported(), IsEmpty());
    EXPECT_FALSE(IsDialogOpen());
}

TEST_F(AdsTest, TheViewerStaysUntilItsCoinsAreClaimedAndPaysNothingItself) {
    GoHome();
    const int coins = Coins();
    // Asks for a prize pop-up at the next showing, which holds back "won" and "hidden" until the
    // player collects.
    dialogs->GetDialog<IRewardedVideoView>()->SetRewardedPopup(40);
    View();
    EXPECT_THAT(heard, ElementsAre("watched"));
    EXPECT_EQ(TextOf("Prize/Amount"), "+40");
    Tap("Collect");
    EXPECT_THAT(heard, ElementsAre("watched", "won", "hidden"));
    // The viewer displays the 40 coins without adding them; paying is up to whoever handles "won".
    EXPECT_EQ(Coins(), coins);

    View();
    EXPECT_FALSE(IsDialogOpen()) << "the pop-up was asked for once";
}

}  // namespace
}  // namespace qv::test
