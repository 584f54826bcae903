/*
 * Scores words against the happiness points controller and checks what each one earns, when a
 * combo grows or breaks, and what a later visit to the level finds. Word() measures the difference
 * that one word makes, so the expected numbers are prices of single words. Three of the tests set
 * the level and the player's total through InitOnLevelStart; the language test gets its level from
 * goto.
 */
#include "core/features/i_feature_provider.h"
#include "core/happiness/happiness_config.h"
#include "core/happiness/i_happiness_points_controller.h"
#include "core/registry/services.h"
#include "support/game_test.h"

namespace qv {
namespace {

class HappinessTest : public test::GameTest {
protected:
    static IHappinessPointsController& Points() {
        return *Services::Get<IFeatureProvider>()->HappinessPointsController();
    }
    static int Word(int letters) {
        const int before = Points().Happiness().points;
        Points().WordCompleted(letters);
        return Points().Happiness().points - before;
    }
    void RestartIn(std::string language) {
        options.language = std::move(language);
        Relaunch();
        Do("settle");
    }
};

TEST_F(HappinessTest, WordsInARowEarnTheirBandsBonusUntilAMiss) {
    Do("settle");
    Points().InitOnLevelStart(2, 3, 1000);
    EXPECT_EQ(Word(4), 40);
    EXPECT_FALSE(Points().IsComboReady());
    // Ten points a letter plus a bonus from the second word on: 50 + 5 here, then 30 + 5, then 60
    // + 15.
    EXPECT_EQ(Word(5), 55);
    EXPECT_TRUE(Points().IsComboReady());
    EXPECT_EQ(Word(3), 35);
    EXPECT_EQ(Word(6), 75);
    EXPECT_EQ(Points().ExtraPoints(), 15);
    Points().WordFailed();
    EXPECT_EQ(Word(3), 30);
    // 1000 brought in, plus 40 + 55 + 35 + 75 + 30.
    EXPECT_EQ(Points().Happiness().Total(), 1235);
}

TEST_F(HappinessTest, RemoteSettingsCanHideCombosButNeverGiveTheFirstWordABonus) {
    constexpr const char* kRemote = R"({"isComboViewEnable": false, "pointsPerLetter": 2,
        "combos": [{"range": {"_minimum": 1, "_maximum": 2}, "points": 100}]})";
    Do("settle");
    StartRoutineOn(*this, Config<HappinessPointsConfig>().SetRemoteConfig(kRemote));
    Do("wait 0.1");
    Points().InitOnLevelStart(2, 3, 0);
    EXPECT_EQ(Word(3), 6);
    // 3 letters * 2 + 100. The range ends at 2, so the third word is back to 6.
    EXPECT_EQ(Word(3), 106);
    EXPECT_FALSE(Points().IsComboReady());
    EXPECT_EQ(Word(3), 6);
}

TEST_F(HappinessTest, ComingBackToALevelCountsItsPointsOnceAndLosesNoneFromElsewhere) {
    Do("settle");
    Points().InitOnLevelStart(2, 3, 1000);
    Word(4);
    Word(5);

    // After a kill, after leaving for home, and after 500 more in the other language.
    for (const auto& [playerTotal, expected] : {std::pair{1000, 1095}, {1095, 1095}, {1595, 1595}}) {
        // The 95 points of this level are added only while the player's total lacks them: 1000
        // becomes 1095, while 1095 and 1595 stay.
        Points().InitOnLevelStart(2, 3, playerTotal);
        EXPECT_EQ(Points().Happiness().Total(), expected);
        EXPECT_FALSE(Points().IsComboReady());
    }
    Points().InitOnLevelStart(2, 4, 1595);
    EXPECT_EQ(Points().Happiness().points, 0);
}

TEST_F(HappinessTest, EachLanguageKeepsItsOwnLevel) {
    DoAll({"settle", "goto 2 3", "settle"});
    Word(4);
    RestartIn("ru");
    EXPECT_EQ(Points().Happiness().points, 0);
    Word(7);
    RestartIn("en");
    // Still the four-letter English word; the Russian one is kept apart.
    EXPECT_EQ(Points().Happiness().points, 40);
}

}  // namespace
}  // namespace qv
