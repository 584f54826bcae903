/*
 * Declares the viewer that callers drive through IRewardedVideoView: the setters return the viewer
 * for chaining and fill one Request, which Show then acts on. VideoDialog supplies the widgets and
 * the video's events, and the overrides here decide what follows from them.
 */
#pragma once

#include <optional>

#include "core/ads/ads_dialogs.h"
#include "market/ads/video_dialog.h"

namespace qv::market {

// Plays a video for a caller that pays its own reward.
class RewardedVideoViewer final : public VideoDialog, public IRewardedVideoView {
public:
    IRewardedVideoView* SetPlacement(AdsPlacementType placement) override;
    IRewardedVideoView* SetRewardedPopup(int coins) override;
    IRewardedVideoView* SetWatchResults(Action onSuccess, Action onFail) override;
    IRewardedVideoView* SetWatchResultsOnClosed(Action onSuccess, Action onFail) override;
    void Show() override;
    void Hide() override;

private:
    // Await lasts until an outcome is known. Retry is accepted in Fail alone, and closing counts
    // as a success in Success alone.
    enum class State { Await, Fail, Success };

    // What one caller asked for; forgotten when the viewer has closed.
    struct Request {
        Action successOnResults;
        Action failOnResults;
        Action successOnClosed;
        Action failOnClosed;
        // Empty means that no claim dialog follows the video.
        std::optional<int> coinsReward;
    };

    void OnRetryButton() override;
    void OnFailToShow() override;
    void OnVideoClosed() override;

    void ShowOffline();
    Routine Open();
    Routine Close();
    void ShowLoadState();
    void AfterSpinner(Action next);
    void OnVideoLoaded();
    void OnVideoFail();
    void ShowResults();
    void HideComplete();

    State _state = State::Await;
    Request _request;
};

RewardedVideoViewer& BuildRewardedVideoViewer(Node& root);

}  // namespace qv::market
