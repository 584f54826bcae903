#pragma once

#include "core/ads/i_ads_manager.h"
#include "core/online/i_analytics_manager.h"
#include "ui/await/await_component.h"
#include "ui/dialogs/dialog_component.h"

namespace qv::market {

// What the two dialogs that play a rewarded video share. Their backdrop does not react to taps.
class VideoDialog : public Dialog {
public:
    // The entries of `soundComponent`.
    enum class Sound { Show, Hide, Fail, Success };

    SortableUiBehaviour* sortableUiComponent = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    DialogBackgroundComponent* backgroundComponent = nullptr;
    AnimBehaviour* failWindow = nullptr;
    AwaitComponent* awaitComponent = nullptr;
    ButtonBehaviour* retryBtn = nullptr;
    SoundCollectionBehaviour* soundComponent = nullptr;
    std::vector<ButtonBehaviour*> closeButtons;

protected:
    // Between a video's end and the dialog's reaction, while the game comes back into view.
    static constexpr double kPauseAfterVideo = 0.5;

    void AddListeners() override;
    void RemoveListeners() override;

    virtual void OnRetryButton() = 0;
    virtual void OnFailToShow() = 0;
    virtual void OnVideoClosed() = 0;

    bool CanShow() const { return !_isShowHideRunning && !IsOpened() && _rewardedVideo; }

    // Switches the dialog on, announces it and, after a moment, makes it visible. Input stays off.
    Routine Appear();

    // One of the two is called when the unit's wait, running or new, has ended.
    void AwaitVideo(Action onLoaded, Action onFailToLoad);
    void PlayVideo();
    void ReportFail();

    void SetInput(bool isOn);
    void PlaySound(Sound sound) { soundComponent->Play(static_cast<int>(sound)); }
    void HideWindow(AnimBehaviour& window, Action onHidden);

    Handle<IRewardedVideo> _rewardedVideo;
    bool _isShowHideRunning = false;

    Service<IAdsManager> _adsManager;
    Service<IAnalyticsManager> _analyticsManager;
    Service<IDialogFactory> _dialogFactory;
    Service<IEventDispatcher> _eventDispatcher;
};

}  // namespace qv::market
