/*
 * Checks that the shipped settings hold usable values, and then which source wins when remote
 * text, an ignore list or an unreadable file comes into play. The first tests use the files as
 * they ship; the later ones write a temporary asset folder and start the engine and platform again
 * on it. Remote values go through ApplyRemote, which has to run frames before the settings are
 * read.
 */
#include "core/ads/ads_settings_config.h"
#include "core/features/quests/quests_settings_config.h"
#include "core/happiness/happiness_config.h"
#include "core/hints/hint_config.h"
#include "core/market/market_settings_config.h"
#include "core/market/smart_offer_config.h"
#include "core/online/links_config.h"
#include "core/online/notification_settings_config.h"
#include "core/online/word_analytics_config.h"
#include "platform/files.h"
#include "support/platform_test.h"

namespace qv {
namespace {

class ShippedSettings : public test::PlatformTest {
protected:
    void ApplyRemote(RemoteConfigBase& config, const std::string& text) {
        // SetRemoteConfig returns a routine, so calling it alone is not enough: it is started here
        // and given two frames to finish.
        StartRoutineOn(*this, config.SetRemoteConfig(text));
        RunFrames(2);
    }
};

// A misspelt member of a file is read as missing, without an error.
TEST_F(ShippedSettings, LeaveNoFeatureWithoutItsValues) {
    const std::vector<HintData>& hints = Config<HintConfig>().Settings().hints;
    for (HintType type : {HintType::Shuffle, HintType::RandomLetter, HintType::Flower, HintType::Magnifier}) {
        const HintData* row = FindHintData(hints, type);
        // ASSERT leaves the test here, before the null row would be read.
        ASSERT_NE(row, nullptr);
        // A hint that is neither free nor priced points to a lost member, as zero is no valid
        // cost.
        EXPECT_TRUE(row->isFree || row->cost > 0) << row->name;
    }

    const SmartOffer& offers = Config<SmartOfferSettingsConfig>().Settings();
    for (ProductId pack :
         {ProductId::small_pack, ProductId::medium_pack, ProductId::light_pack, ProductId::large_pack,
          ProductId::huge_pack, ProductId::mega_pack, ProductId::ultimate_pack}) {
        // Searches by productId through the projection; the order of the rows does not matter.
        const auto row = std::ranges::find(offers.products, pack, &SmartOfferProduct::productId);
        ASSERT_NE(row, offers.products.end()) << ProductName(pack);
        EXPECT_GT(row->duration, 0);
    }

    for (const char* key : {"terms_pp", "terms_tos", "terms_purchases"}) {
        EXPECT_NE(Config<LinksConfig>().Settings().Find(key), "") << key;
    }
    EXPECT_GT(Config<HappinessPointsConfig>().Settings().ComboPoints(2), 0);
    // at(0) raises on an empty list, so a lost list fails the test too.
    EXPECT_GE(Config<AdsSettingsConfig>().Settings().showAdsParams.at(0).Frequency(), 5);
    EXPECT_GT(Config<MarketSettingsConfig>().Settings().goldForRewardedVideo, 0);
    EXPECT_FALSE(Config<WordAnalyticsConfig>().Settings().sendEventLevels.empty());
    EXPECT_TRUE(Config<NotificationSettingsConfig>().Settings().notifRequestOnLaunch.isEnable);
}

TEST_F(ShippedSettings, HintsGiveWayOnlyToARemoteList) {
    HintConfig& config = Config<HintConfig>();

    // Remote text without a hint list leaves the four shipped hints in place.
    ApplyRemote(config, "{}");
    EXPECT_EQ(config.Settings().hints.size(), 4u);

    // A remote list replaces the whole list and is not merged row by row: one hint remains of
    // four.
    ApplyRemote(config, R"({"hints": [{"type": 2, "cost": 7}]})");
    ASSERT_EQ(config.Settings().hints.size(), 1u);
    EXPECT_EQ(config.Settings().hints[0].cost, 7);
}

// Listed files keep their own values in a test build only.
TEST_F(ShippedSettings, TheIgnoreListHoldsOffRemoteValuesInTestModeAlone) {
    const test::TemporaryFolder assets;
    create_directories(assets.Path() / "config");
    // Names in the list go without the .json ending.
    WriteFileAtomically(assets.Path() / "config/ignore_remote.json", R"(["quests_setup"])");
    WriteFileAtomically(assets.Path() / "config/quests_setup.json",
                        R"({"isEnable": true, "levelRequired": 12})");
    for (const bool isTestMode : {false, true}) {
        // The mode is handed over when the platform is built, so each pass quits, builds the
        // engine on the temporary folder, sets the mode and only then builds the platform.
        Quit();
        engine.emplace(EngineOptions{.clock = &clock, .assetFolder = assets.Path()});
        options.isTestMode = isTestMode;
        platform.emplace(options);
        ApplyRemote(Config<QuestsSettingsConfig>(), R"({"isEnable": true, "levelRequired": 3})");
        // The file says 12 and the remote text says 3, so the number shows which source won.
        EXPECT_EQ(Config<QuestsSettingsConfig>().Settings().levelRequired, isTestMode ? 12 : 3) << isTestMode;
    }
}

// A feature whose file cannot be read is off until a remote value switches it on.
TEST_F(ShippedSettings, AFeatureWhoseFileCannotBeReadIsOffButTakesARemoteValue) {
    const test::TemporaryFolder assets;
    create_directories(assets.Path() / "config");
    WriteFileAtomically(assets.Path() / "config/quests_setup.json", "this is not json {");
    Quit();
    engine.emplace(EngineOptions{.clock = &clock, .assetFolder = assets.Path()});
    platform.emplace(options);
    QuestsSettingsConfig& config = Config<QuestsSettingsConfig>();
    EXPECT_FALSE(config.Settings().isEnable);
    // The broken file is reported by its path and does not stop the start.
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("config/quests_setup.json")));

    // The earlier read error does not block the config: remote values alone are enough to switch
    // the feature on.
    ApplyRemote(config, R"({"isEnable": true, "levelRequired": 3})");
    EXPECT_TRUE(config.Settings().isEnable);
    EXPECT_EQ(config.Settings().levelRequired, 3);
}

}  // namespace
}  // namespace qv
