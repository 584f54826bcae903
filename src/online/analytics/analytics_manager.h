/*
 * Declares the manager that turns calls about game happenings into named events with text
 * parameters. The public methods build those parameters from the small private helpers and pass
 * them to LogEvent, LogAttributionEvent or SetUserProperties, which differ in the services they
 * reach. The stored Data keeps one-time steps from repeating across launches, while two signals
 * hold work that arrives too early: one for the manager's own readiness, one for the social
 * service.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/online/i_analytics_manager.h"
#include "core/records/storage_data_provider.h"
#include "online/analytics/attribution_tracker_callbacks.h"
#include "platform/analytics/analytics_sink.h"

namespace qv {
// Declarations are enough here, since these types appear just as references, pointers or Service
// arguments; the source files include the full headers where they use the members.
class ICloudComponent;
class IEventDispatcher;
class IGameData;
class ILocalizationController;
class IPlayerDataController;
struct AppStatusEvent;
struct WordCompleteEvent;
}  // namespace qv

namespace qv::online {

// The keys of the analytics services, from config/analytics.json.
struct AnalyticsKeys {
    // Used on iOS alone; the Android start passes an empty id.
    std::string appIdIOS;
    // TryInitSDKs picks this key or the next one by the device's platform.
    std::string productAnalyticsKeyIOS;
    std::string productAnalyticsKeyAndroid;
    std::string attributionDevKey;
    QV_FIELDS(appIdIOS, productAnalyticsKeyIOS, productAnalyticsKeyAndroid, attributionDevKey)
};

// Sends each event to four services. The events themselves are in analytics_manager_events.cpp.
class AnalyticsManager final : public BootstrapItem<AnalyticsManager, IAnalyticsManager> {
public:
    // Lasting flags. A change reaches storage through _data.Save(), which each method that sets a
    // flag calls right after it.
    struct Data {
        static constexpr std::string_view kKey = "modules.services.analytics.AnalyticsManager+Data";

        // Chooses between app_first_launch and app_launch, and is cleared by the first launch on a
        // phone.
        bool isFirstLaunch = true;
        // Set when the attribution answer has arrived and been parsed; until then each launch asks
        // for it.
        bool isConversionDataSend = false;
        // Lets notif_success go out for the first acceptance and ignores later calls.
        bool isPushSubscriptionChecked = false;
        bool isSecondAnalyticsEnable = false;  // never read
        QV_FIELDS(isFirstLaunch, isConversionDataSend, isPushSubscriptionChecked, isSecondAnalyticsEnable)
    };

    // Says that startup is over, not that every service is: the social one may still be
    // initialising, and its events then wait.
    bool IsInitialized() const override { return IsReady(); }

    // Upkeep: erases the stored record. The game never calls it.
    void ClearStoredData() { _data.Clear(); }

    // Empty off a phone, so callers must accept an empty id.
    std::string AttributionId() const override;
    void DoOnInitialize(Action action) override;
    void StartNewLevel() override;
    void LevelComplete() override;
    void UseHint(int level, HintType hintType) override;
    void BuyHintFailed(int level, HintType hintType) override;
    void RewardedVideoRequest(AdsPlacementType placement) override;
    void RewardedVideoSuccess(AdsPlacementType placement) override;
    void RewardedVideoFail(AdsPlacementType placement) override;
    void RewardedVideoSuccessOnLevel() override;
    void RewardedVideoSuccessOnChapterComplete() override;
    void RewardedVideoSuccessOnDailyGift(int day) override;
    void InterstitialSuccess() override;
    void InterstitialFail() override;
    void SendUserPropertiesOnAdsSuccess(bool isInterstitial, int count) override;
    void ShowMagicStore() override;
    void PurchaseTap(const std::string& id, float price, PurchasePlacement placement) override;
    void PurchaseSuccess(const PurchaseSuccessInfo& info) override;
    void ShowSmartOfferDialog(const std::vector<ProductId>& productIds) override;
    void ShowGoldenPassOfferDialog() override;
    void DailyGiftCollect(int day, bool isDouble) override;
    void WonderWheelShow() override;
    void WonderWheelSpin(int spin) override;
    void WonderWheelCollect(int spin, const Reward& reward) override;
    void ShowQuestsPenal(bool isDaily) override;
    void DailyQuestComplete(QuestId questId) override;
    void ClaimQuestDailyReward(QuestId questId) override;
    void MonthlyQuestComplete(int rewardId) override;
    void ClaimQuestMonthlyReward(int rewardId) override;
    // A null minigame is allowed in the three minigame methods and is reported with an empty id.
    void MinigameLaunchDialogShow(const MinigameModel* minigame) override;
    void MinigameStarted(const MinigameModel* minigame) override;
    void MinigameFinished(const MinigameModel* minigame,
                          const std::vector<MinigameTaskResultModel>& results) override;
    void SeasonsDialogShown(bool anyRewardEnable) override;
    void SeasonsRewardCollected(int stage) override;
    void ShowLeaderboards(bool isMonthly) override;
    void SendLeaderboardUsername(const std::string& value) override;
    void ButterflyCatched(int butterflyId) override;
    void ButterflyGiftTap(int butterflyId, bool isReady) override;
    void DictionaryShow(const std::string& placement) override;
    void ShowExploreDialog() override;
    void RateUsDialogShown() override;
    void RateUs(int stars) override;
    void UserAcceptPushNotification() override;
    void AttRequestShown() override;
    void AttRequestResult(bool isAllowed) override;
    void Debug(const std::string& sender, const std::string& message) override;

    AnalyticsKeys keys;
    // Not owned through this pointer. It must be set before OnInit, which uses it on a phone.
    AttributionTrackerCallbacks* attributionComponent = nullptr;

private:
    using Param = AnalyticsParams::value_type;

    void OnInit(IBootstrapController& controller) override;
    void OnInitializationCompleted() override;
    void OnAppStatusChanged(const AppStatusEvent& event);
    void OnGameWordCompleted(const WordCompleteEvent& event);
    void OnConversionDataReceived(const ConversionData& data);

    void TryInitSDKs();
    void StartSocial();
    void ActivateSocial();
    void SendLaunchEvent();

    // These three do nothing on a platform that is not a phone.
    void LogEvent(const std::string& name, const AnalyticsParams& params = {});
    // Reaches the attribution service alone, for events that follow its own naming, such as
    // af_purchase.
    void LogAttributionEvent(const std::string& name, const AnalyticsParams& params);
    // Reaches the product analytics service alone.
    void SetUserProperties(const AnalyticsParams& properties);
    void SendUserCoinsProperty();

    // 0 while there is no player data controller.
    int CurrentLevel() const;
    Param Level() const;
    Param Screen() const;
    Param Localization() const;
    AnalyticsParams TaskParams() const;
    AnalyticsParams MinigameParams(const MinigameModel* minigame) const;

    StorageDataProvider<Data> _data;
    // Optional: LogEvent skips the cloud copy when it is absent.
    Service<ICloudComponent> _cloudComponent;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IGameData> _gameData;
    Service<ILocalizationController> _localizationController;
    Service<IPlayerDataController> _playerDataController;
    // Borrowed from the bootstrap controller in OnInit and null before that, so the session has to
    // outlive its use here.
    const AppSessionData* _appSession = nullptr;
    Signal<> _onInitialized;
    // Holds the social copies of events sent before that service was ready, in the form of
    // closures with their own data.
    Signal<> _onSocialInitHandle;
};

AnalyticsManager& BuildAnalyticsManager(Node& node);

}  // namespace qv::online
