#include "core/online/word_analytics_config.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

using RemoteValuesTest = GameTest;

TEST_F(RemoteValuesTest, TheyAreInForceOnTheFirstLaunchAndOutlastTheNetwork) {
    const auto levels = [] { return Config<WordAnalyticsConfig>().Settings().sendEventLevels; };
    SetRemoteConfig(R"({"word_guessed": {"sendEventLevels": [7]}})");
    Do("settle");
    EXPECT_THAT(levels(), testing::ElementsAre(7));

    SetRemoteConfig(R"({"word_guessed": {"sendEventLevels": [8]}})");
    DoAll({"set network off", "restart", "settle"});
    EXPECT_THAT(levels(), testing::ElementsAre(7));

    DoAll({"set network on", "restart", "settle"});
    EXPECT_THAT(levels(), testing::ElementsAre(8));
}

}  // namespace
}  // namespace qv::test
