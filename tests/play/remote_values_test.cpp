#include "core/online/word_analytics_config.h"
#include "platform/cloud/cloud_backend.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

using RemoteValuesTest = GameTest;

TEST_F(RemoteValuesTest, TheyAreInForceFromTheFirstLaunchWithoutANetworkUnlessTheFetchFails) {
    const auto levels = [] { return Config<WordAnalyticsConfig>().Settings().sendEventLevels; };
    SetRemoteConfig(R"({"word_guessed": {"sendEventLevels": [7]}})");
    DoAll({"set network off", "settle"});
    EXPECT_THAT(levels(), testing::ElementsAre(7));

    SetRemoteConfig(R"({"word_guessed": {"sendEventLevels": [8]}})");
    DoAll({"restart", "settle"});
    EXPECT_THAT(levels(), testing::ElementsAre(8));

    SetRemoteConfig(R"({"word_guessed": {"sendEventLevels": [9]}})");
    GetDriver().SetCondition("fetch", [](App& app) {
        app.GetPlatform().Get<CloudBackend>().fetch.SetMode(FaultSwitch::Mode::Failing);
    });
    DoAll({"restart", "settle"});
    EXPECT_THAT(levels(), testing::ElementsAre(8));
}

}  // namespace
}  // namespace qv::test
