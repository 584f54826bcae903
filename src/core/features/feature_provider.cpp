/*
 * Starts the game's features one after another once the player's data is in, and only then
 * declares the provider ready. The start-up hook merely launches the routine, so the features are
 * still uninitialised when it returns.
 */
#include "core/features/feature_provider.h"

#include "core/bootstrap/startup_wait.h"
#include "core/player/i_player_data_controller.h"
#include "engine/base/log.h"

namespace qv {

namespace {

// One broken feature must not keep the player from the rest of the game.
template <class Controller>
void Initialize(const FeatureReference<Controller>& feature) {
    if (!feature.initializable) return;
    log::Catching(fmt::format("FeatureProvider | {}", TypeId::Of<Controller>().Name()),
                  [&feature] { feature.initializable->Initialize(); });
}

}  // namespace

void FeatureProvider::OnInitializationCompleted() {
    StartRoutine(InitializeFeatures());
}

Routine FeatureProvider::InitializeFeatures() {
    co_await WaitForStartUp("player data", [] {
        const IPlayerDataController* playerData = Services::Get<IPlayerDataController>();
        // With no player data controller registered there is nothing to wait for, so null counts
        // as ready.
        return !playerData || playerData->IsInitialized();
    });
    Initialize(welcomeGiftComponent);
    Initialize(rateUsComponent);
    Initialize(rewardedWordComponent);
    Initialize(happinessPointsComponent);
    Initialize(butterflyComponent);
    Initialize(seasonsComponent);
    Initialize(tooltipComponent);
    Initialize(dailyGiftComponent);
    Initialize(wonderWheelComponent);
    Initialize(dictionaryComponent);
    Initialize(exploreComponent);
    Initialize(questsComponent);
    Initialize(minigamesComponent);
    Initialize(leaderboardComponent);
    // Comes after the last feature, so whoever waits for readiness finds each present one already
    // run through Initialize.
    SetReady();
}

}  // namespace qv
