#pragma once

#include <string>

#include "engine/base/signal.h"
#include "platform/ads/ad_placeholder.h"
#include "platform/log_file.h"

namespace qv {

class Platform;

enum class AdOutcome {
    Ok,      // runs to its end, unless the player closes it
    Skip,    // is closed early
    Fail,    // loads, but cannot be shown
    NoFill,  // there is none
};

// The advertising network. Its ads are a labelled placeholder, and what happens to them is written to
// logs/ads.log. Every show ends in closed or failed, and never inside the call that began it.
class AdService : public Object {
public:
    explicit AdService(Platform& platform);

    // There are no ads before this, nor with an empty key.
    void Init(const std::string& appKey, std::function<AdTexts()> texts);

    // Each load serves one show.
    void LoadInterstitial();
    bool IsInterstitialReady() const { return _isInterstitialLoaded && _outcome != AdOutcome::NoFill; }
    void ShowInterstitial(const std::string& placementName);

    // Videos are fetched without being asked for.
    bool IsRewardedVideoAvailable() const { return HasFill(); }
    void ShowRewardedVideo();

    bool IsShowing() const { return _placeholder.Get() != nullptr; }
    void SetOutcome(AdOutcome outcome) { _outcome = outcome; }

    Signal<> OnInterstitialReady;
    Signal<> OnInterstitialLoadFailed;
    Signal<> OnInterstitialShowFailed;
    Signal<> OnInterstitialClosed;

    Signal<> OnVideoRewarded;  // before it closes
    Signal<> OnVideoShowFailed;
    Signal<> OnVideoClosed;

private:
    bool HasFill() const;
    Routine Load();
    Routine PlayInterstitial(std::string placementName);
    Routine PlayVideo();

    // Whether it ran to its end.
    Task<bool> Present(bool isRewarded);
    void Report(std::string_view event, const std::string& placementName = {});

    Platform& _platform;
    LogFile _file;
    std::function<AdTexts()> _texts;
    Handle<AdPlaceholder> _placeholder;
    AdOutcome _outcome = AdOutcome::Ok;
    bool _isInitialized = false;
    bool _isInterstitialLoaded = false;
};

}  // namespace qv
