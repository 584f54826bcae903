#pragma once

#include "core/ads/ads_placement_type.h"
#include "core/hints/hint_type.h"
#include "core/market/product_id.h"
#include "core/market/purchase.h"
#include "core/rewards/reward.h"
#include "engine/base/object.h"

namespace qv {

enum class QuestId;
struct MinigameModel;
struct MinigameTaskResultModel;

// One operation for each thing that is reported. The manager adds the current level, screen and language
// by itself. Nothing is sent on a platform that is not a phone.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    virtual bool IsInitialized() const = 0;
    virtual std::string AttributionId() const = 0;

    // At once when initialised, else when that happens. Events need not wait for it.
    virtual void DoOnInitialize(Action action) = 0;

    // Levels. The first two read the player's current task, so it must be the level meant.
    virtual void StartNewLevel() = 0;
    virtual void LevelComplete() = 0;
    virtual void UseHint(int level, HintType hintType) = 0;
    virtual void BuyHintFailed(int level, HintType hintType) = 0;

    // Advertising.
    virtual void RewardedVideoRequest(AdsPlacementType placement) = 0;
    virtual void RewardedVideoSuccess(AdsPlacementType placement) = 0;
    virtual void RewardedVideoFail(AdsPlacementType placement) = 0;
    void RewardedVideoRequestOnLevel() { RewardedVideoRequest(AdsPlacementType::RVOnLevel); }
    void RewardedVideoRequestOnChapterComplete() {
        RewardedVideoRequest(AdsPlacementType::RVOnChapterComplete);
    }
    void RewardedVideoRequestOnDailyGift() { RewardedVideoRequest(AdsPlacementType::RVOnDailyGift); }
    void RewardedVideoRequestOnWonderWheel() { RewardedVideoRequest(AdsPlacementType::RVOnWonderWheel); }
    void RewardedVideoRequestOnMinigames() { RewardedVideoRequest(AdsPlacementType::RVOnMinigames); }
    virtual void RewardedVideoSuccessOnLevel() = 0;
    virtual void RewardedVideoSuccessOnChapterComplete() = 0;
    virtual void RewardedVideoSuccessOnDailyGift(int day) = 0;
    void RewardedVideoSuccessOnWonderWheel() { RewardedVideoSuccess(AdsPlacementType::RVOnWonderWheel); }
    void RewardedVideoSuccessOnMinigames() { RewardedVideoSuccess(AdsPlacementType::RVOnMinigames); }
    virtual void InterstitialSuccess() = 0;
    virtual void InterstitialFail() = 0;

    // The count is of all ads of that kind since the game was installed.
    virtual void SendUserPropertiesOnAdsSuccess(bool isInterstitial, int count) = 0;

    // The store and offers. The price is the catalogue's, in US dollars.
    virtual void ShowMagicStore() = 0;
    virtual void PurchaseTap(const std::string& id, float price, PurchasePlacement placement) = 0;
    virtual void PurchaseSuccess(const PurchaseSuccessInfo& info) = 0;
    virtual void ShowSmartOfferDialog(const std::vector<ProductId>& productIds) = 0;
    virtual void ShowGoldenPassOfferDialog() = 0;

    // Daily rewards. A day's spins count from 1.
    virtual void DailyGiftCollect(int day, bool isDouble) = 0;
    virtual void WonderWheelShow() = 0;
    virtual void WonderWheelSpin(int spin) = 0;
    virtual void WonderWheelCollect(int spin, const Reward& reward) = 0;

    // Quests.
    virtual void ShowQuestsPenal(bool isDaily) = 0;
    virtual void DailyQuestComplete(QuestId questId) = 0;
    virtual void ClaimQuestDailyReward(QuestId questId) = 0;
    virtual void MonthlyQuestComplete(int rewardId) = 0;
    virtual void ClaimQuestMonthlyReward(int rewardId) = 0;

    // Minigames. The minigame may be null.
    virtual void MinigameLaunchDialogShow(const MinigameModel* minigame) = 0;
    virtual void MinigameStarted(const MinigameModel* minigame) = 0;
    virtual void MinigameFinished(const MinigameModel* minigame,
                                  const std::vector<MinigameTaskResultModel>& results) = 0;

    // Seasons, leaderboards and the butterfly, whose id is passed as it is in the settings.
    virtual void SeasonsDialogShown(bool anyRewardEnable) = 0;
    virtual void SeasonsRewardCollected(int stage) = 0;
    virtual void ShowLeaderboards(bool isMonthly) = 0;
    virtual void SendLeaderboardUsername(const std::string& value) = 0;
    virtual void ButterflyCatched(int butterflyId) = 0;
    virtual void ButterflyGiftTap(int butterflyId, bool isReady) = 0;

    // The placement is "icon", "grid" or "vocabulary".
    virtual void DictionaryShow(const std::string& placement) = 0;
    virtual void ShowExploreDialog() = 0;

    // Prompts and permissions.
    virtual void RateUsDialogShown() = 0;
    virtual void RateUs(int stars) = 0;
    virtual void UserAcceptPushNotification() = 0;
    virtual void AttRequestShown() = 0;
    virtual void AttRequestResult(bool isAllowed) = 0;

    virtual void Debug(const std::string& sender, const std::string& message) = 0;
};

}  // namespace qv
