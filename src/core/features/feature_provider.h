/*
 * Keeps one reference to each feature and hands out its controller through the provider interface.
 * Each reference holds two views of the same object: the getters return the controller view, while
 * the start-up routine uses the initialisable one. The getters only read a stored pointer, so they
 * work before initialisation and give null for an empty reference. A new feature needs a field, a
 * getter and its own line in InitializeFeatures, which lists the fields by hand.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/features/i_feature_provider.h"

namespace qv {

// A feature's component, seen both as its controller and as something to initialise. It may be empty.
template <class Controller>
struct FeatureReference {
    // Lets a field start empty and accept a plain nullptr, from which the template below could not
    // deduce a type.
    FeatureReference(std::nullptr_t = nullptr) {}

    // Feature must be a complete type that converts to both Controller and IInitializable. A null
    // Feature pointer leaves both views null, the same as an empty reference.
    template <class Feature>
    FeatureReference(Feature* feature) : controller(feature), initializable(feature) {}

    // Neither pointer owns the feature, so it must outlive this reference. The two may hold
    // different addresses, since they can point at different bases of one object; never cast one
    // to the other's type blindly.
    Controller* controller = nullptr;
    IInitializable* initializable = nullptr;
};

// Initialises the features, in the order of its fields, once the player's data is in.
class FeatureProvider final : public BootstrapItem<FeatureProvider, IFeatureProvider> {
public:
    IWelcomeGiftController* WelcomeGiftController() const override { return welcomeGiftComponent.controller; }
    IRateUsController* RateUsController() const override { return rateUsComponent.controller; }
    IRewardedWordController* RewardedWordController() const override {
        return rewardedWordComponent.controller;
    }
    IHappinessPointsController* HappinessPointsController() const override {
        return happinessPointsComponent.controller;
    }
    IButterflyController* ButterflyController() const override { return butterflyComponent.controller; }
    ISeasonsController* SeasonsController() const override { return seasonsComponent.controller; }
    ITooltipController* TooltipController() const override { return tooltipComponent.controller; }
    IDailyGiftController* DailyGiftController() const override { return dailyGiftComponent.controller; }
    IWonderWheelController* WonderWheelController() const override { return wonderWheelComponent.controller; }
    IDictionaryController* DictionaryController() const override { return dictionaryComponent.controller; }
    IExploreController* ExploreController() const override { return exploreComponent.controller; }
    IQuestsController* QuestsController() const override { return questsComponent.controller; }
    IMinigamesController* MinigamesController() const override { return minigamesComponent.controller; }
    ILeaderboardController* LeaderboardController() const override { return leaderboardComponent.controller; }

    // Fill these in before start-up reaches InitializeFeatures: a reference still empty at its
    // turn is skipped and not tried again.
    FeatureReference<IWelcomeGiftController> welcomeGiftComponent;
    FeatureReference<IRateUsController> rateUsComponent;
    FeatureReference<IRewardedWordController> rewardedWordComponent;
    FeatureReference<IHappinessPointsController> happinessPointsComponent;
    FeatureReference<IButterflyController> butterflyComponent;
    FeatureReference<ISeasonsController> seasonsComponent;
    FeatureReference<ITooltipController> tooltipComponent;
    FeatureReference<IDailyGiftController> dailyGiftComponent;
    FeatureReference<IWonderWheelController> wonderWheelComponent;
    FeatureReference<IDictionaryController> dictionaryComponent;
    FeatureReference<IExploreController> exploreComponent;
    FeatureReference<IQuestsController> questsComponent;
    FeatureReference<IMinigamesController> minigamesComponent;
    FeatureReference<ILeaderboardController> leaderboardComponent;

private:
    void OnInitializationCompleted() override;
    Routine InitializeFeatures();
};

}  // namespace qv
