/*
 * Copies the remote values out of the cloud component into a local map, from which the inherited
 * getters are then served. Reads after Fetch do not touch the backend, so a value that changes
 * there shows up only after another Fetch.
 */
#include "core/config/remote_config_component.h"

#include "core/online/i_cloud_component.h"

namespace qv {

bool RemoteConfigComponent::IsInitialized() const {
    return _cloudComponent && _cloudComponent->IsInitialized();
}

// The backend answers from memory and only on the main thread, so no worker is needed here.
Routine RemoteConfigComponent::Fetch() {
    constexpr std::string_view kKeys[] = {
        kInterstitialKey, kRewardedAdCoinsKey, kSmartOfferKey,      kWelcomeGiftKey,   kRateUsKey,
        kFeedbackKey,     kStartCoinsKey,      kWonderWheelKey,     kLevelStatsKey,    kRewardedWordKey,
        kDailyGiftKey,    kButterflyKey,       kHappinessPointsKey, kSeasonsKey,       kLevelsKey,
        kHintsKey,        kGameSettingsKey,    kDictionaryKey,      kWordAnalyticsKey, kAppMetadataKey,
        kQuestsKey,       kNotifKey,           kMinigamesKey,       kLeaderboardsKey};
    // Without a cloud component the routine ends here and leaves the map as it was.
    if (!_cloudComponent) co_return;
    for (const std::string_view key : kKeys) _dictionary[key] = _cloudComponent->GetRemoteConfigValue(key);
}

std::string RemoteConfigComponent::ValueOf(std::string_view key) const {
    const auto found = _dictionary.find(key);
    // A lookup with find adds no entry, which keeps this method const.
    return found == _dictionary.end() ? std::string() : found->second;
}

}  // namespace qv
