/*
 * Reads the feature configs as shipped and checks what other code relies on: features are switched
 * on, unlock at levels of their own, and number their lists without gaps. The tests only read
 * settings, so a failure here points to edited data or to a config that no longer loads it.
 */
#include "core/features/butterfly/butterfly_config.h"
#include "core/features/daily_gift/daily_gift_config.h"
#include "core/features/dictionary/dictionary_config.h"
#include "core/features/feedback/feedback_settings_config.h"
#include "core/features/leaderboard/leaderboards_config.h"
#include "core/features/minigames/minigames_settings_config.h"
#include "core/features/quests/quests_settings_config.h"
#include "core/features/rate_us/rate_us_settings_config.h"
#include "core/features/rewarded_word/rewarded_word_config.h"
#include "core/features/seasons/seasons_config.h"
#include "core/features/welcome_gift/welcome_gift_settings_config.h"
#include "core/features/wonder_wheel/wonder_wheel_settings_config.h"
#include "support/platform_test.h"

namespace qv {
namespace {

using FeatureConfigs = test::PlatformTest;

TEST_F(FeatureConfigs, ShipSwitchedOnAndUnlockOneAtATime) {
    // These two call their level field something else, so they enter the set by hand and the
    // generic check below compares the others with them.
    std::set<int> levels{Config<FeedbackSettingsConfig>().Settings().requiredLevel,
                         Config<RewardedWordConfig>().Settings().startLevel};
    const auto check = [&levels](const auto& config) {
        // The same lines run for eight configs, so the type name tells which one failed.
        SCOPED_TRACE(typeid(config).name());
        EXPECT_TRUE(config.Settings().isEnable);
        EXPECT_GT(config.Settings().levelRequired, 1);
        // insert reports false for a level that is already taken, which fails the second feature
        // that wants it.
        EXPECT_TRUE(levels.insert(config.Settings().levelRequired).second);
    };
    check(Config<DictionaryConfig>());
    check(Config<WelcomeGiftSettingsConfig>());
    check(Config<WonderWheelSettingsConfig>());
    check(Config<QuestsSettingsConfig>());
    check(Config<SeasonsConfig>());
    check(Config<LeaderboardsConfig>());
    check(Config<ButterflyConfig>());
    check(Config<MinigamesSettingsConfig>());
    check(Config<RateUsSettingsConfig>());
    EXPECT_TRUE(Config<RewardedWordConfig>().Settings().isEnable);
    EXPECT_TRUE(Config<DailyGiftConfig>().Settings().isEnable);
}

TEST_F(FeatureConfigs, ShippedListsAreInTheOrderThatTheRulesAssume) {
    int position = 0;
    for (const Butterfly& butterfly : Config<ButterflyConfig>().Settings().butterflies) {
        // Ids must equal the position counted from 0; a list starting at 1 or skipping a number
        // fails.
        EXPECT_EQ(butterfly.id, position++);
    }

    int day = 0;
    for (const DailyGift& gift : Config<DailyGiftConfig>().Settings().dailyGifts) EXPECT_EQ(gift.day, ++day);
    // The loop alone would pass on an empty or short list.
    EXPECT_EQ(day, 7);

    int stageId = 0;
    int points = 0;
    for (const SeasonsStage& stage : Config<SeasonsConfig>().Settings().seasons.at(0).stages) {
        EXPECT_EQ(stage.stageId, ++stageId);
        // exchange returns the previous threshold and stores this one, so thresholds must rise
        // strictly, and the first must be above 0.
        EXPECT_GT(stage.pointsRequired, std::exchange(points, stage.pointsRequired));
        EXPECT_FALSE(stage.freePass.rewards.empty() || stage.goldenPass.rewards.empty());
    }
}

}  // namespace
}  // namespace qv
