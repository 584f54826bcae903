#pragma once

#include "core/features/daily_gift/i_daily_gift_dialog.h"
#include "features/daily_gift/daily_gift_items.h"
#include "ui/dialogs/paying_dialog.h"

namespace qv {
class IAnalyticsManager;
class IPlayerDataController;
class ParticleSystem;
}  // namespace qv

namespace qv::daily_gift {

// Pays the day as it opens and offers more for a video; the coins fly as it closes.
class DailyGiftDialog final : public PayingDialog, public IDailyGiftDialog {
public:
    IDailyGiftDialog& Set(int day, std::vector<DailyGift> dailyGifts) override;
    void Show() override;

    std::vector<DailyGiftItemComponent*> giftItems;  // in day order, at least one
    TextFieldBehaviour* doubleRewardTf = nullptr;
    ButtonBehaviour* doubleRewardBtn = nullptr;
    ButtonBehaviour* collectBtn = nullptr;  // declines the video; without a video, OK serves
    Node* collectRow = nullptr;             // keeps the room for it
    ParticleSystem* starSaluteVfx = nullptr;
    SoundBehaviour* claimSound = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
    Routine ShowAnimation() override;
    Routine HideAnimation() override;

    const DailyGift* CurrentGift() const;
    bool OffersVideo() const;
    std::size_t ShownDays() const { return std::min(giftItems.size(), _dailyGifts.size()); }
    void ShowButtons();
    void ShowCollectButton();
    void OnDoubleRewardButton();
    void OnVideoWatched();

    int _currentDay = 0;
    std::vector<DailyGift> _dailyGifts;
    bool _isDoubleReward = false;
    RoutineHandle _awaitCollectBtnProcess;

    Service<IAnalyticsManager> _analytics;
    Service<IPlayerDataController> _playerDataController;
};

DailyGiftDialog& BuildDailyGiftDialog(Node& root);

}  // namespace qv::daily_gift
