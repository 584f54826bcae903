/*
 * Runs the daily gift window from the cards' entrance to the coins' flight. Set must come before
 * Show, because the day and the gift list decide which cards, buttons and rewards appear. The base
 * reward is paid during the show animation, so closing only plays effects and reports to
 * analytics. A watched video pays the remainder of the multiplied reward, marks it in
 * _isDoubleReward and closes the window.
 */
#include "features/daily_gift/daily_gift_dialog.h"

#include <algorithm>

#include "core/ads/ads_dialogs.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/util/math_util.h"
#include "engine/canvas/canvas_group.h"
#include "engine/effects/particle_system.h"
#include "engine/tween/tween.h"

namespace qv::daily_gift {

namespace {
constexpr float kFadeTime = 0.25f;
constexpr double kCardStagger = 0.01;
constexpr double kCollectBtnDelay = 1.5;
constexpr double kPauseAfterCoins = 0.5;
constexpr int kLastDay = 7;
}  // namespace

void DailyGiftDialog::AddListeners() {
    PayingDialog::AddListeners();
    doubleRewardBtn->ClickAction.Add(this, &DailyGiftDialog::OnDoubleRewardButton);
    collectBtn->ClickAction.Add(this, &DailyGiftDialog::Hide);
}

void DailyGiftDialog::RemoveListeners() {
    PayingDialog::RemoveListeners();
    doubleRewardBtn->ClickAction.RemoveAll(this);
    collectBtn->ClickAction.RemoveAll(this);
}

IDailyGiftDialog& DailyGiftDialog::Set(int day, std::vector<DailyGift> dailyGifts) {
    _currentDay = day;
    _dailyGifts = std::move(dailyGifts);
    _isDoubleReward = false;
    return *this;
}

// Searches by day number and gives null if the list has no such day; callers then pay nothing and
// offer no video.
const DailyGift* DailyGiftDialog::CurrentGift() const {
    const auto gift = std::ranges::find(_dailyGifts, _currentDay, &DailyGift::day);
    return gift == _dailyGifts.end() ? nullptr : &*gift;
}

// Day 7 gets no video whatever its multiplier, and a multiplier of 1 would add nothing.
bool DailyGiftDialog::OffersVideo() const {
    const DailyGift* gift = CurrentGift();
    return gift && gift->day < kLastDay && gift->multiplier > 1;
}

// --- Opening

void DailyGiftDialog::Show() {
    if (_currentDay != 0 && !_dailyGifts.empty()) PayingDialog::Show();
}

void DailyGiftDialog::OnWillShow() {
    for (ButtonBehaviour* button : {okBtn, doubleRewardBtn, collectBtn}) button->HideImmediately();
    collectRow->SetActive(OffersVideo());
    for (DailyGiftItemComponent* item : giftItems) item->Hide();
    // Cards and gifts are paired by position, while CurrentGift goes by day number, so the list
    // has to be in day order. Cards beyond the list stay hidden from the loop above.
    for (std::size_t i = 0; i < ShownDays(); ++i) giftItems[i]->Init(_currentDay, _dailyGifts[i]);
    backgroundComponent->ShowImmediately();
    TakeCoinsCounter();
}

Routine DailyGiftDialog::ShowAnimation() {
    // Not awaited, so the cards start to pop while the window is still fading in.
    tween::Fade(*canvasGroup, 1, kFadeTime);
    PlayShowSound();
    for (std::size_t i = 0; i < ShownDays(); ++i) {
        giftItems[i]->Show();
        co_await WaitSeconds(kCardStagger);
    }
    if (const DailyGift* gift = CurrentGift()) _playerDataController->CollectReward(gift->rewards, true);
    ShowButtons();
}

void DailyGiftDialog::ShowButtons() {
    if (!OffersVideo()) return okBtn->ShowImmediately();
    // CurrentGift cannot be null here, since OffersVideo has just found it.
    doubleRewardTf->Apply(ValueParam(CurrentGift()->multiplier));
    doubleRewardBtn->ShowImmediately();
    _awaitCollectBtnProcess = CallAfter(*this, kCollectBtnDelay, [this] { ShowCollectButton(); });
}

// Reached from the delay and from a video that gave no reward, so the button may already be up.
void DailyGiftDialog::ShowCollectButton() {
    if (!collectBtn->IsObjectActive()) collectBtn->Show();
}

// --- The video

void DailyGiftDialog::OnDoubleRewardButton() {
    if (_isDoubleReward || isShowHideRunning) return;
    auto* video = _dialogFactory->GetDialog<IRewardedVideoView>();
    if (!video) return;

    canvasGroup->SetBlocksRaycasts(false);
    video->OnShowComplete.Add(this, [this] {
        if (_analytics) _analytics->RewardedVideoRequestOnDailyGift();
        // Without this the delay could bring up the collect button behind the video. If the video
        // is not watched to the end, the other callback shows it at once.
        _awaitCollectBtnProcess.Stop();
    });
    // Input comes back only if this window is not itself opening or closing, as it may be after a
    // reward has called Hide.
    video->OnHideComplete.Add(this, [this] { canvasGroup->SetBlocksRaycasts(!isShowHideRunning); });
    video->SetPlacement(AdsPlacementType::RVOnDailyGift)
        ->SetWatchResultsOnClosed(Guard([this] { OnVideoWatched(); }), Guard([this] { ShowCollectButton(); }))
        ->Show();
}

void DailyGiftDialog::OnVideoWatched() {
    if (_analytics) _analytics->RewardedVideoSuccessOnDailyGift(_currentDay);
    _isDoubleReward = true;
    if (const DailyGift* gift = CurrentGift()) {
        std::vector<Reward> extra = gift->rewards;
        // One share was paid on opening, so only multiplier - 1 is added: 50 coins at a multiplier
        // of 3 give 100 here and 150 in total. The copy leaves the gift list unchanged.
        for (Reward& reward : extra)
            reward.amount = MathUtil::SaturatingMultiply(reward.amount, gift->multiplier - 1);
        _playerDataController->CollectReward(extra, true);
    }
    Hide();
}

// --- Closing

Routine DailyGiftDialog::HideAnimation() {
    if (_analytics) _analytics->DailyGiftCollect(_currentDay, _isDoubleReward);
    _awaitCollectBtnProcess.Stop();

    // Keeps the index inside the cards even if the day exceeds their number: day 9 with seven
    // cards uses the seventh. The clamp needs at least one card.
    const int day = std::clamp(_currentDay, 1, static_cast<int>(giftItems.size()));
    const Vec2 card = giftItems[day - 1]->PositionOnCanvas();
    starSaluteVfx->GetNode().SetPosition(card);
    starSaluteVfx->Play();
    claimSound->Play();
    // The flight and the pause are awaited before the fade, so the coins leave from a card that is
    // still visible.
    co_await FlyCoins(card);
    co_await WaitSeconds(kPauseAfterCoins);

    PlayHideSound();
    co_await tween::Fade(*canvasGroup, 0, kFadeTime);
    ReleaseCoinsCounter();
}

}  // namespace qv::daily_gift
