/*
 * Simulates an ad network, with its results given as signals, journal entries and log lines. The
 * public calls start routines on the service; a show checks whether it may go ahead, lets Present
 * build the placeholder and wait for its countdown, and then raises its signals. The _placeholder
 * handle is what marks an ad as showing, which keeps a second one from starting. The chosen
 * outcome decides at which step things go wrong: at loading, at showing or during the countdown.
 */
#include "platform/ads/ad_service.h"

#include "engine/scene/scene_tree.h"
#include "platform/journal.h"
#include "platform/platform.h"
#include "platform/reachability.h"

namespace qv {

namespace {
constexpr double kLoadSeconds = 0.2;
constexpr float kInterstitialSeconds = 3;
constexpr float kVideoSeconds = 5;
constexpr double kSkippedAfter = 1;
}  // namespace

AdService::AdService(Platform& platform)
    : _platform(platform), _file(platform.GetDataFiles(), "logs/ads.log") {}

void AdService::Init(const std::string& appKey, std::function<AdTexts()> texts) {
    // The key is only tested for being empty and is not kept.
    _isInitialized = !appKey.empty();
    _texts = std::move(texts);
}

bool AdService::HasFill() const {
    return _isInitialized && _outcome != AdOutcome::NoFill && _platform.GetReachability().IsReachable();
}

void AdService::LoadInterstitial() {
    StartRoutineOn(*this, Load());
}

void AdService::ShowInterstitial(const std::string& placementName) {
    StartRoutineOn(*this, PlayInterstitial(placementName));
}

void AdService::ShowRewardedVideo() {
    StartRoutineOn(*this, PlayVideo());
}

Routine AdService::Load() {
    co_await WaitSeconds(kLoadSeconds);
    // Judged after the wait, so a connection lost meanwhile counts. A load without fill also takes
    // back an interstitial that was ready before.
    _isInterstitialLoaded = HasFill();
    Report(_isInterstitialLoaded ? "interstitial_ready" : "interstitial_load_failed");
    (_isInterstitialLoaded ? OnInterstitialReady : OnInterstitialLoadFailed).Invoke();
}

Routine AdService::PlayInterstitial(std::string placementName) {
    // Must be worked out before the flag is cleared, because IsInterstitialReady reads it. The
    // load is used up even when the show fails.
    const bool canShow = IsInterstitialReady() && _outcome != AdOutcome::Fail && !IsShowing();
    _isInterstitialLoaded = false;
    if (!canShow) {
        // Puts the failure signal into a later frame than the call.
        co_await NextFrame();
        Report("interstitial_show_failed", placementName);
        co_return OnInterstitialShowFailed.Invoke();
    }
    Report("interstitial_shown", placementName);
    co_await Present(false);
    Report("interstitial_closed", placementName);
    OnInterstitialClosed.Invoke();
}

Routine AdService::PlayVideo() {
    if (!HasFill() || _outcome == AdOutcome::Fail || IsShowing()) {
        co_await NextFrame();
        Report("video_show_failed");
        co_return OnVideoShowFailed.Invoke();
    }
    Report("video_shown");
    // With Skip, Close comes after 1 of the 5 seconds, so Present gives false and only the closed
    // signal follows, without a reward.
    if (co_await Present(true)) {
        Report("video_rewarded");
        OnVideoRewarded.Invoke();
    }
    Report("video_closed");
    OnVideoClosed.Invoke();
}

Task<bool> AdService::Present(bool isRewarded) {
    // The texts are asked for anew at every show. Both ways here need HasFill to have been true
    // once, so Init has run.
    _placeholder = &SceneRoot().Instantiate("Ad", [this, isRewarded](Node& root) -> AdPlaceholder& {
        return BuildAdPlaceholder(root, _texts(), isRewarded);
    });
    if (_outcome == AdOutcome::Skip) {
        CallAfter(*_placeholder, kSkippedAfter, [this] { _placeholder->Close(); });
    }
    const bool isFinished = co_await _placeholder->Play(isRewarded ? kVideoSeconds : kInterstitialSeconds);
    // Nothing resets _placeholder by hand; IsShowing relies on the handle giving null once the
    // node is gone.
    _placeholder->GetNode().Destroy();
    co_return isFinished;
}

void AdService::Report(std::string_view event, const std::string& placementName) {
    _platform.GetJournal().Add(Journal::kAds, event, {{"placement", placementName}});
    _file.Append(std::string(event) + (placementName.empty() ? "" : " " + placementName));
}

}  // namespace qv
