#pragma once

#include "core/ads/ads_dialogs.h"
#include "market/ads/video_dialog.h"

namespace qv {
class IPlayerDataController;
}

namespace qv::market {

// Offers coins for a video, plays it and pays.
class RewardedVideoDialog final : public VideoDialog, public IRewardedVideoDialog, public ICoinsUiVisitor {
public:
    // Ignored while the dialog is open: the offer that the player sees stands.
    IRewardedVideoDialog* Set(int reward, AdsPlacementType placementType) override;
    void Show() override;
    void Hide() override;

    int SortingOrder() const override { return sortableUiComponent->SortingOrder(); }
    void Configure() override;
    void OnCoinsUiUpdate() override;

    AnimBehaviour* requestWindow = nullptr;
    AnimBehaviour* successWindow = nullptr;
    ButtonBehaviour* getCoinsBtn = nullptr;
    ButtonBehaviour* collectBtn = nullptr;
    Node* coinsPivotTr = nullptr;
    std::vector<TextFieldBehaviour*> rewardsAmountTf;

private:
    // None: closed, or between two steps, when it cannot be hidden.
    enum class State { None, Request, Await, LoadFail, Success, WatchFail };

    void AddListeners() override;
    void RemoveListeners() override;
    void OnGetCoinsButton();
    void OnRetryButton() override;
    void OnFailToShow() override;
    void OnVideoClosed() override;
    void OnSortingOrderChanged();

    Routine Open();
    void ShowProgressState();
    void OnSpinnerShown();
    void OnTimeOut(State previous);
    void OnVideoLoaded();
    void ShowFailState();
    void ShowSuccessState();
    void ShowWindow(AnimBehaviour& window, Sound sound, State state);
    Routine CollectAndHide();
    void OnHideCallback();

    State _state = State::None;
    AdsPlacementType _placement = AdsPlacementType::RVOnMarket;
    int _reward = 0;

    Service<IPlayerDataController> _playerDataController;
    ScenePart<ICoinsUiComponent> _coinsUi;
};

RewardedVideoDialog& BuildRewardedVideoDialog(Node& root);

}  // namespace qv::market
