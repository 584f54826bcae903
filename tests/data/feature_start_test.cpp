/*
 * Starts the full item list with the features placed first and checks that a feature is still
 * initialized after the player data is ready. The feature itself notes, at the moment it is
 * initialized, whether the player controller reports being ready.
 */
#include "core/features/feature_provider.h"
#include "core/game_data/game_data_controller.h"
#include "core/player/player_data_controller.h"
#include "support/start_up_test.h"
#include "ui/localization/localization_controller.h"
#include "ui/resources/resource_manager.h"

namespace qv {
namespace {

using FeatureStartTest = test::StartUpTest;

TEST_F(FeatureStartTest, FeaturesWaitForThePlayersDataEvenWhenListedBeforeIt) {
    struct Feature : IInitializable {
        void Initialize() override { sawPlayer = Services::Get<IPlayerDataController>()->IsInitialized(); }
        // Stays empty if Initialize is not called, so the comparison with true fails both for a
        // feature that was skipped and for one that ran too early.
        std::optional<bool> sawPlayer;
    } feature;
    const auto buildFeatures = [&feature](Node& node) -> FeatureProvider& {
        auto& provider = node.Add<FeatureProvider>();
        provider.exploreComponent.initializable = &feature;
        return provider;
    };
    config.initItems = {{"Features", buildFeatures},
                        StartUpItem<ResourceManager>(),
                        StartUpItem<LocalizationController>(),
                        StartUpItem<GameDataController>(),
                        StartUpItem<PlayerDataController>()};
    Start();
    EXPECT_EQ(feature.sawPlayer, true);
}

}  // namespace
}  // namespace qv
