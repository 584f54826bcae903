/*
 * Checks when values from the remote configuration take hold and what a player sees of them. One
 * test follows a single value over three launches, the last with a failing fetch. The others come
 * from a table: each row names a key, a replacement and a function that plays to the right place
 * and reports what is there. That function runs on two new installs, without the value and with
 * it, and both reports are compared with the row.
 */
#include "core/online/word_analytics_config.h"
#include "engine/loop/engine.h"
#include "platform/cloud/cloud_backend.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

using RemoteValuesTest = GameTest;

TEST_F(RemoteValuesTest, TheyAreInForceFromTheFirstLaunchWithoutANetworkUnlessTheFetchFails) {
    const auto levels = [] { return Config<WordAnalyticsConfig>().Settings().sendEventLevels; };
    SetRemoteConfig(R"({"word_guessed": {"sendEventLevels": [7]}})");
    // Turning the network off does not keep the value away; only a failing fetch does, as the last
    // launch shows.
    DoAll({"set network off", "settle"});
    EXPECT_THAT(levels(), testing::ElementsAre(7));

    SetRemoteConfig(R"({"word_guessed": {"sendEventLevels": [8]}})");
    DoAll({"restart", "settle"});
    EXPECT_THAT(levels(), testing::ElementsAre(8));

    SetRemoteConfig(R"({"word_guessed": {"sendEventLevels": [9]}})");
    // The fault has to hold through the restart, or the launch would pick up 9. With it, the value
    // of the launch before stays in force.
    GetDriver().SetCondition("fetch", [](App& app) {
        app.GetPlatform().Get<CloudBackend>().fetch.SetMode(FaultSwitch::Mode::Failing);
    });
    DoAll({"restart", "settle"});
    EXPECT_THAT(levels(), testing::ElementsAre(8));
}

using Json = nlohmann::ordered_json;

// A new install, launched first without one remote value and then with it.
class RemoteEffectTest : public GameTest, public testing::WithParamInterface<std::size_t> {
public:
    using GameTest::Do;
    using GameTest::DoAll;
    using GameTest::IsShown;
    using GameTest::TextOf;

    // Public, like the names above, because the functions in the table are not members of the
    // test.
    int Coins() { return Do("state")["coins"]; }

    void DoEach(const std::vector<std::string>& commands) {
        for (const std::string& command : commands) Do(command);
    }
};

using Commands = std::vector<std::string>;

// Level 13 has the words hint, hit, thin and tin.
const Commands kAtHome = {"settle", "goto 3 2", "restart", "reach home"};
// This is level 13, so the rows that raise a required level to 14 put their feature just out of
// reach.
const Commands kInLevel = {"settle", "goto 3 2", "play 0", "draw thin", "wait 1.5"};

// What a player sees of one remote value. Keys whose effects have tests of their own, through the same
// remote values (the ads, offers, prompts, butterfly, rewarded word, minigames, update offer and word
// reports), are not repeated here.
struct Effect {
    // Also the name of the shipped configuration file, which is read when only one member is
    // replaced.
    std::string key;
    // Replaces that member of the shipped value or, when it is empty, the whole value.
    std::string member;
    Json value;
    Json shipped;  // what is seen without the remote value
    Json changed;  // and with it
    std::function<Json(RemoteEffectTest&)> look;
    // Copied to the fixture before the game starts.
    bool hasDailyGift = false;
    // These are set in both launches, so that the key of the row remains the only difference
    // between them.
    Json others = Json::object();  // remote values of both launches
};

// Runs the first commands, notes the coins, runs the paying ones and returns the difference, so
// the starting sum does not matter. The commands are captured by value because the function is
// called long after the table was built.
auto CoinsGainedBy(Commands before, Commands paying) {
    return [before, paying](RemoteEffectTest& game) -> Json {
        game.DoEach(before);
        const int coins = game.Coins();
        game.DoEach(paying);
        return game.Coins() - coins;
    };
}

// Reports whether the element at the path is on show once the commands have run.
auto ShownAfter(Commands commands, std::string path) {
    return [commands, path](RemoteEffectTest& game) -> Json {
        game.DoEach(commands);
        return game.IsShown(path);
    };
}

// Returns the label as text, so the rows using it expect strings: as Json, "4" and 4 are not
// equal.
auto TextAfter(Commands commands, std::string path) {
    return [commands, path](RemoteEffectTest& game) -> Json {
        game.DoEach(commands);
        return game.TextOf(path);
    };
}

// The screen, then the dialogs on it.
Json WhatIsUp(RemoteEffectTest& game) {
    const Json state = game.Do("state");
    Json seen = Json::array({state["screen"]});
    for (const Json& dialog : state["dialogs"]) seen.push_back(dialog);
    return seen;
}

// The order in a row is key, member, value, what is seen without it, what is seen with it, and how
// to look.
const Effect kEffects[] = {
    {"starting_coins_number", "", "321", 200, 321,
     [](RemoteEffectTest& game) -> Json {
         game.Do("settle");
         return game.Coins();
     }},
    {"rewarded_ad_coins",
     "",
     "7",
     25,
     7,
     CoinsGainedBy({"settle", "goto 3 2", "play 0", "set ads ok"},
                   {"tap Video/Watch", "wait 0.4", "settle", "tap Collect", "wait 0.4", "settle"}),
     false,
     {{"starting_coins_number", "10"}}},
    {"free_gift_setup", "coins", 77, 150, 77,
     CoinsGainedBy({"settle", "goto 1 4", "play 0", "solve", "reach level_complete", "tap Next", "wait 2",
                    "reach IWelcomeGiftDialog"},
                   {"tap Collect", "wait 3"})},
    {"daily_gift_setup", "dailyGifts",
     Json::parse(R"([{"day": 1, "multiplier": 2, "rewards": [{"type": 0, "amount": 99}]}])"), 25, 99,
     CoinsGainedBy({"settle", "goto 1 4"}, {"restart", "settle"}), true},
    {"wonder_wheel_setup", "dailySpinCount", 6, "4", "6", TextAfter(kAtHome, "WonderWheel/Count/Value")},
    {"wonder_wheel_setup", "winCountCondition", 5, "0/3", "0/5",
     [](RemoteEffectTest& game) -> Json {
         // The wins are still lacking, so a tap on the wheel opens its status dialog, where the
         // required number can be read.
         game.DoEach(kAtHome);
         game.DoAll({"tap WonderWheel", "wait 1"});
         return game.TextOf("WonderWheelStatusDialog/View/Group/Safe/Window/Body/Progress/Count");
     }},
    {"season_setup", "levelRequired", 15, "Level 14", "Level 15",
     TextAfter(kAtHome, "Seasons/Locked/Level/Value")},
    {"quests_setup", "levelRequired", 14, true, false, ShownAfter(kAtHome, "QuestsSlot/Quests")},
    {"leaderboards_setup", "isHidden", true, Json::array({"home", "ILeaderboardLevelRequiredDialog"}),
     Json::array({"level"}),
     [](RemoteEffectTest& game) {
         // As shipped, the heart leads to a dialog about the required level; with the leaderboards
         // hidden the same tap goes straight into the level.
         game.DoEach(kAtHome);
         game.DoAll({"tap Heart", "wait 1"});
         return WhatIsUp(game);
     }},
    {"happiness_points_setup", "pointsPerLetter", 1, 271, 145,
     [](RemoteEffectTest& game) -> Json {
         // The gap between 271 and 145 is 126, which is nine points for each of the 14 letters in
         // hint, hit, thin and tin.
         game.DoAll({"settle", "goto 3 2", "play 1"});
         return game.Do("state")["happiness"];
     }},
    {"hints_setup", "hints", Json::parse(R"([{"type": 1, "levelRequired": 3, "cost": 50}])"), true, false,
     ShownAfter(kInLevel, "Magnifier/View")},
    {"dictionary_setup", "levelRequired", 14, true, false, ShownAfter(kInLevel, "DictionarySlot/Dictionary")},
    // Only the vibration record is first read after the value is in; the sound record is made before.
    {"sound_vibro_setup",
     "",
     {{"isMusicEnable", false}, {"isSoundsEnable", false}, {"isVibroEnable", false}},
     Json::array({true, true}),
     Json::array({true, false}),
     [](RemoteEffectTest& game) -> Json {
         // Off is on show while the setting is on. With the value in force the vibration one
         // disappears, but the music one stays although its member is false too.
         game.DoEach(kAtHome);
         game.DoAll({"tap Settings", "wait 1"});
         return Json::array({game.IsShown("Music/Toggle/Off"), game.IsShown("Vibration/Toggle/Off")});
     }},
    // These are fetched, and have no effect.
    {"levels_config",
     "",
     {{"levels", Json::array()}},
     "An estimated 93% solve it",
     "An estimated 93% solve it",
     TextAfter(kInLevel, "Stats/Container/Text")},
    {"solvedby_label_setup", "", "0", "An estimated 93% solve it", "An estimated 93% solve it",
     TextAfter(kInLevel, "Stats/Container/Text")},
    {"notif_setup",
     "notifRequestOnLaunch",
     {{"isEnable", true}, {"isCustomPopupEnable", true}, {"levelRequired", 1}, {"appLaunchSessions", {1, 2}}},
     Json::array({"home"}),
     Json::array({"home"}),
     [](RemoteEffectTest& game) {
         game.DoEach(kAtHome);
         game.DoAll({"restart", "settle"});
         return WhatIsUp(game);
     }},
};

// A missing file gives a null value, which contains no members, so the test stops at its assertion
// instead of sending a value with a single member.
Json Shipped(const std::string& key) {
    const std::optional<std::string> text = ReadFile(DefaultAssetFolder() / "config" / (key + ".json"));
    return text ? Json::parse(*text) : Json();
}

TEST_P(RemoteEffectTest, IsSeenOnANewInstall) {
    const Effect& effect = kEffects[GetParam()];
    // Has to be set before the first look, since it is the look that starts playing.
    hasDailyGift = effect.hasDailyGift;
    SetRemoteConfig(effect.others.dump());
    EXPECT_EQ(effect.look(*this), effect.shipped);

    Json remote = effect.others;
    if (effect.member.empty()) {
        remote[effect.key] = effect.value;
    } else {
        // Starts from the complete shipped value and changes one member, so that whatever differs
        // on screen comes from that member.
        remote[effect.key] = Shipped(effect.key);
        ASSERT_TRUE(remote[effect.key].contains(effect.member));
        remote[effect.key][effect.member] = effect.value;
    }
    SetRemoteConfig(remote.dump());
    // An empty folder makes the second launch a new install too. With the first one's records the
    // coins, levels and settings would already be set, and the values could not show.
    options.dataFolder = folder.Path() / "changed";
    Relaunch();
    EXPECT_EQ(effect.look(*this), effect.changed);
}

INSTANTIATE_TEST_SUITE_P(Keys, RemoteEffectTest, testing::Range(std::size_t{0}, std::size(kEffects)),
                         [](const auto& info) {
                             const Effect& effect = kEffects[info.param];
                             // Names must be unique within the suite, so two rows with the same
                             // key need different members, as the two for the wheel have.
                             return effect.member.empty() ? effect.key : effect.key + "_" + effect.member;
                         });

}  // namespace
}  // namespace qv::test
