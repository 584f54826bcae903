/*
 * Each unit subscribes to the ad service in its constructor and turns the service's events into
 * signals for its caller. Outcomes come in pairs, such as closed and failed, and an answer with
 * one clears the other, so that no callback is left over for a later attempt. The hooks frame each
 * show: onShowBegin runs just before the service is asked to show, and onShowResult when the show
 * has ended or failed.
 */
#include "market/ads/mediation_units.h"

#include "engine/base/log.h"
#include "platform/ads/ad_service.h"

namespace qv::market {

namespace {

constexpr double kVideoWaitSeconds = 5;

// Empties both of a pair first, so that a listener can subscribe for its next attempt.
void Answer(Signal<>& answer, Signal<>& other) {
    other.Clear();
    answer.InvokeOnce();
}

}  // namespace

MediationInterstitial::MediationInterstitial(AdService& service, AdShowHooks hooks)
    : _service(service), _hooks(std::move(hooks)) {
    service.OnInterstitialReady.Add(this, [this] { _isLoading = false; });
    service.OnInterstitialLoadFailed.Add(this, [this] { _isLoading = false; });
    service.OnInterstitialShowFailed.Add(this, [this] {
        _hooks.onShowResult(false);
        Answer(OnFailed, OnClosed);
    });
    service.OnInterstitialClosed.Add(this, [this] {
        // A closed interstitial counts as watched; unlike the video, it has no separate event for
        // a reward.
        _hooks.onShowResult(true);
        Answer(OnClosed, OnFailed);
    });
}

bool MediationInterstitial::IsReady() const {
    return _service.IsInterstitialReady();
}

void MediationInterstitial::Preload() {
    if (_isLoading) return;
    // Callbacks that were added before this call are dropped here, so a caller should subscribe
    // after it.
    if (IsReady()) return ResetSubscriptions();
    _isLoading = true;
    _service.LoadInterstitial();
}

void MediationInterstitial::Show() {
    if (!IsReady()) return;
    _hooks.onShowBegin();
    _service.ShowInterstitial(_placement.id);
}

void MediationInterstitial::ResetSubscriptions() {
    OnClosed.Clear();
    OnFailed.Clear();
}

MediationRewardedVideo::MediationRewardedVideo(AdService& service, AdShowHooks hooks)
    : _service(service), _hooks(std::move(hooks)) {
    // Only remembered for now. The close event passes it on, and a close without it counts as not
    // watched.
    service.OnVideoRewarded.Add(this, [this] { _isWatched = true; });
    service.OnVideoClosed.Add(this, [this] { EndShow(OnClosed, OnFailToShow, _isWatched); });
    service.OnVideoShowFailed.Add(this, [this] { EndShow(OnFailToShow, OnClosed, false); });
}

bool MediationRewardedVideo::IsReady() const {
    return !_isLoading && _service.IsRewardedVideoAvailable();
}

void MediationRewardedVideo::Preload() {
    if (IsReady()) return Answer(OnLoaded, OnFailToLoad);
    _isLoading = true;
    CallAfter(*this, kVideoWaitSeconds, [this] {
        // The flag must fall first, because IsReady is false as long as it is set.
        _isLoading = false;
        IsReady() ? Answer(OnLoaded, OnFailToLoad) : Answer(OnFailToLoad, OnLoaded);
    });
}

void MediationRewardedVideo::Show() {
    _isWatched = false;
    // During the wait the service is not called and the caller hears of a failed load instead.
    if (_isLoading) return Answer(OnFailToLoad, OnLoaded);
    OnLoaded.Clear();
    OnFailToLoad.Clear();
    _hooks.onShowBegin();
    _service.ShowRewardedVideo();
}

// An error in the caller must not leave the game muted.
void MediationRewardedVideo::EndShow(Signal<>& answer, Signal<>& other, bool isWatched) {
    log::Catching("MediationRewardedVideo", [&] { Answer(answer, other); });
    _hooks.onShowResult(isWatched);
}

void MediationRewardedVideo::ResetSubscriptions() {
    for (Signal<>* signal : {&OnLoaded, &OnFailToLoad, &OnFailToShow, &OnClosed}) signal->Clear();
}

}  // namespace qv::market
