/*
 * Runs the ads from start-up on. OnInit starts the ad service, and SetUp waits for the player data
 * before it looks at the level, since the level decides whether an interstitial is due. Each unit
 * is made on its first request and then reused with another placement. Its hooks report the start
 * and the result of a show, and these drive the muting, the saved counters and the signals for
 * watched ads.
 */
#include "market/ads/ads_manager.h"

#include "core/ads/ads_settings_config.h"
#include "core/bootstrap/startup_wait.h"
#include "core/events/i_event_dispatcher.h"
#include "core/online/i_analytics_manager.h"
#include "core/online/i_net_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/sound/i_sound_manager.h"
#include "core/util/math_util.h"
#include "platform/ads/ad_service.h"
#include "platform/platform.h"
#include "ui/localization/terms.h"

namespace qv::market {

namespace {

AdService& Ads() {
    return Platform::Current().Get<AdService>();
}

const ApiSettings& Mediation() {
    return Config<AdsNetworkConfig>().Settings().mediation;
}

// Handed to the service as a function, so the texts come from the terms that are current when it
// is called.
AdTexts TranslateAdTexts() {
    const auto& terms = Terms::Current();
    return {.label = terms.Translate("ads/label"),
            .headline = terms.Translate("ads/headline"),
            .interstitialNote = terms.Translate("ads/interstitial_note"),
            .videoNote = terms.Translate("ads/video_note")};
}

// Only the first band that holds the level counts.
bool CanShowInterstitial(int level) {
    for (const FrequencyByLevel& band : Config<AdsSettingsConfig>().Settings().showAdsParams) {
        if (!band.levelsRange.InRange(level)) continue;
        // Levels count from the start of the band: with a band from 10 and a frequency of 3,
        // levels 10, 13 and 16 are due, and 11 is not. The subtraction is done in 64 bits, and the
        // frequency must not be zero.
        return (std::int64_t{level} - band.levelsRange.Min()) % band.Frequency() == 0;
    }
    // A level outside every band gets no interstitial, nor does any level when the table is empty.
    return false;
}

}  // namespace

void AdsManager::OnInit(IBootstrapController& /*controller*/) {
    Ads().Init(Mediation().devKeyAndroid, TranslateAdTexts);
}

Routine AdsManager::SetUp() {
    co_await WaitForStartUp("the player data", [this] { return _playerDataController->IsInitialized(); });
    SetReady();
    if (!IsAdsEnable() || !IsNetworkEnable()) co_return;

    // This looks at the current level, whereas TryCacheInterstitial looks one ahead.
    if (CanShowInterstitial(_playerDataController->LocalizedLevel())) {
        GetInterstitial(AdsPlacementType::AdsOnHome)->Preload();
    }
    _eventDispatcher->AddListener(events::kGameLevelStartComplete, this, &AdsManager::TryCacheInterstitial);
    _netManager->OnNetworkStateChanged.Add(this, [this](bool isOnline) {
        if (isOnline) TryCacheInterstitial();
    });
}

void AdsManager::TryCacheInterstitial() {
    // Asks about the next level, to have the ad loaded in advance: at level 9, with a band from
    // 10, the loading starts now. The addition saturates, so the highest level does not wrap round
    // to a negative one.
    if (!IsInterstitialTime(MathUtil::SaturatingAdd(_playerDataController->LocalizedLevel(), 1))) return;
    IInterstitial* interstitial = GetInterstitial(AdsPlacementType::AdsOnHome);
    if (!interstitial->IsReady()) interstitial->Preload();
}

bool AdsManager::IsNetworkEnable() {
    return _netManager->IsNetworkEnable();
}

bool AdsManager::IsAdsEnable() const {
    return Config<AdsSettingsConfig>().Settings().isEnable && _data->isAdsEnable;
}

bool AdsManager::IsInterstitialTime(int level) {
    return IsAdsEnable() && IsNetworkEnable() && CanShowInterstitial(level);
}

IRewardedVideo* AdsManager::GetRewardedVideo(AdsPlacementType placementType) {
    // The unit's constructor subscribes to the service, so it is built once only. All callers
    // share this unit and its callbacks, and a new request changes the placement for all of them.
    if (!_rewardedVideo) _rewardedVideo.emplace(Ads(), HooksFor(&AdsManager::CountRewardedVideo));
    _rewardedVideo->SetPlacement(Mediation().Find(placementType));
    return &*_rewardedVideo;
}

IInterstitial* AdsManager::GetInterstitial(AdsPlacementType placementType) {
    if (!_interstitial) _interstitial.emplace(Ads(), HooksFor(&AdsManager::CountInterstitial));
    _interstitial->SetPlacement(Mediation().Find(placementType));
    return &*_interstitial;
}

void AdsManager::RemoveAds() {
    // From now on IsInterstitialTime answers false. GetRewardedVideo does not look at this flag.
    _data->isAdsEnable = false;
    _data.Save();
}

AdShowHooks AdsManager::HooksFor(void (AdsManager::*onWatched)()) {
    return {.onShowBegin = [this] { Mute(true); },
            .onShowResult =
                [this, onWatched](bool isWatched) {
                    // The sound comes back after a failed show too; only the count depends on the
                    // ad having been watched.
                    Mute(false);
                    if (isWatched) (this->*onWatched)();
                }};
}

void AdsManager::Mute(bool isMuted) {
    if (_soundManager) _soundManager->Mute(isMuted);
}

void AdsManager::CountInterstitial() {
    _data->adsStatistic.IncrementInterstitial();
    // Counted and saved before anyone is told, so listeners and analytics see the new number.
    _data.Save();
    OnInterstitialWatched.Invoke();
    if (_analyticsManager)
        _analyticsManager->SendUserPropertiesOnAdsSuccess(true, AdsStatistic().interstitialCount);
}

void AdsManager::CountRewardedVideo() {
    _data->adsStatistic.IncrementRewardedVideo();
    _data.Save();
    OnRewardedVideoWatched.Invoke();
    if (_analyticsManager)
        _analyticsManager->SendUserPropertiesOnAdsSuccess(false, AdsStatistic().rewardedVideoCount);
}

}  // namespace qv::market
