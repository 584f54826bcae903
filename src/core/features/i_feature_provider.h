#pragma once

namespace qv {

class IButterflyController;
class IDailyGiftController;
class IDictionaryController;
class IExploreController;
class IHappinessPointsController;
class ILeaderboardController;
class IMinigamesController;
class IQuestsController;
class IRateUsController;
class IRewardedWordController;
class ISeasonsController;
class ITooltipController;
class IWelcomeGiftController;
class IWonderWheelController;

// The way from one feature or screen to another feature. The getters work before the features are
// initialised; one that this build of the app does not have is null.
class IFeatureProvider {
public:
    virtual ~IFeatureProvider() = default;

    virtual IWelcomeGiftController* WelcomeGiftController() const = 0;
    virtual IRateUsController* RateUsController() const = 0;
    virtual IRewardedWordController* RewardedWordController() const = 0;
    virtual IHappinessPointsController* HappinessPointsController() const = 0;
    virtual IButterflyController* ButterflyController() const = 0;
    virtual ISeasonsController* SeasonsController() const = 0;
    virtual ITooltipController* TooltipController() const = 0;
    virtual IDailyGiftController* DailyGiftController() const = 0;
    virtual IWonderWheelController* WonderWheelController() const = 0;
    virtual IDictionaryController* DictionaryController() const = 0;
    virtual IExploreController* ExploreController() const = 0;
    virtual IQuestsController* QuestsController() const = 0;
    virtual IMinigamesController* MinigamesController() const = 0;
    virtual ILeaderboardController* LeaderboardController() const = 0;
};

}  // namespace qv
