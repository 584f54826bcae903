/*
 * Runs the wheel's screen from opening to closing, one turn at a time. A tap, or a watched video,
 * leads through BeginTurn to Spin, which pays and records at once; the wheel then turns, Collect
 * shows what was won, and EndTurn unlocks the screen. Hide during a turn only raises a flag, on
 * which EndTurn then closes. The controller must be given through Set before each Show, as it is
 * let go when the closing ends.
 */
#include "features/prize_wheel/wonder_wheel_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/ads/ads_dialogs.h"
#include "core/features/i_feature_provider.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/tooltips/i_tooltip_controller.h"
#include "engine/canvas/canvas_group.h"
#include "engine/effects/particle_system.h"
#include "features/prize_wheel/wonder_wheel_tables.h"

namespace qv::prize_wheel {

namespace {
constexpr float kFadeTime = 0.25f;
constexpr float kDarkness = 0.96f;  // there is no window to cover the screen behind
constexpr float kGiftDelay = 0.1f;
constexpr double kBeat = 0.5;
constexpr int kSpinSound = 2;
constexpr int kWinSound = 3;
}  // namespace

void WonderWheelDialog::AddListeners() {
    PayingDialog::AddListeners();
    freeSpinBtn->ClickAction.Add(this, &WonderWheelDialog::OnFreeSpinButton);
    spinBtn->ClickAction.Add(this, &WonderWheelDialog::OnSpinButton);
}

void WonderWheelDialog::RemoveListeners() {
    PayingDialog::RemoveListeners();
    freeSpinBtn->ClickAction.RemoveAll(this);
    spinBtn->ClickAction.RemoveAll(this);
}

// --- Opening and closing

IWonderWheelDialog& WonderWheelDialog::Set(IWonderWheelController& controller) {
    _controller = &controller;
    return *this;
}

void WonderWheelDialog::Show() {
    if (_controller) PayingDialog::Show();
}

void WonderWheelDialog::OnWillShow() {
    if (_analytics) _analytics->WonderWheelShow();
    _isTurnRunning = _closesAfterTurn = false;
    giftTr->SetScale(0);

    // Written at once, so that text from an earlier showing does not stand until the next tick.
    OnTic(_controller->TimeLeft());
    _controller->OnTic.Add(this, &WonderWheelDialog::OnTic);
    _controller->OnFinished.Add(this, &WonderWheelDialog::TimerComplete);

    backgroundComponent->SetDarkness(kDarkness).ShowImmediately();
    wheelComponent->Init(_controller->Rewards(), _controller->RewardMultipliers());
    spinCountComponent->Init(_controller->SpinsLeft(), _controller->DailySpinsCount());
    OfferNextSpin();
    TakeCoinsCounter();
}

Routine WonderWheelDialog::ShowAnimation() {
    window->Show();
    PlayShowSound();
    tween::Scale(*giftTr, 1, kFadeTime).SetDelay(kGiftDelay);
    co_await tween::Fade(*canvasGroup, 1, kFadeTime);

    // The day ended during the opening, so the closing is put off until the opening is complete,
    // and no tooltip appears.
    if (_closesAfterTurn) {
        OnShowComplete.Add(this, &WonderWheelDialog::Hide);
    } else if (ITooltipController* tooltips = _featureProvider->TooltipController()) {
        if (IFeatureTooltipComponent* tooltip = tooltips->CheckWonderWheelInfoTooltip())
            tooltip->ShowTooltip();
    }
}

void WonderWheelDialog::Hide() {
    if (_isTurnRunning) {
        _closesAfterTurn = true;
    } else {
        PayingDialog::Hide();
    }
}

void WonderWheelDialog::OnHideBegin() {
    // Unhooked before the fade, so neither event reaches a dialog that is closing.
    _controller->OnTic.RemoveAll(this);
    _controller->OnFinished.RemoveAll(this);
}

Routine WonderWheelDialog::HideAnimation() {
    window->Hide();
    PlayHideSound();
    co_await tween::Fade(*canvasGroup, 0, kFadeTime);
    _controller = nullptr;
    ReleaseCoinsCounter();
}

void WonderWheelDialog::OnTic(TimeSpan timeLeft) {
    // A time below zero is shown as 00:00:00; 3909 seconds give 01:05:09.
    const TimeSpan left = std::max(timeLeft, TimeSpan::Zero());
    timerTf->Apply(
        ValueParam(fmt::format("{:02}:{:02}:{:02}", left.WholeHours(), left.Minutes(), left.Seconds())));
}

// The flag also serves a midnight that falls in the opening, when Hide is ignored.
void WonderWheelDialog::TimerComplete() {
    _closesAfterTurn = true;
    Hide();
}

ButtonBehaviour& WonderWheelDialog::OfferNextSpin() {
    const bool isFree = _controller->IsCurrentSpinFree();
    (isFree ? spinBtn : freeSpinBtn)->HideImmediately();
    ButtonBehaviour& button = isFree ? *freeSpinBtn : *spinBtn;
    // BeginTurn left the pressed button inactive, and the same one may be offered again.
    button.SetInteractive(true);
    button.ShowImmediately();
    return button;
}

// --- A turn

void WonderWheelDialog::OnFreeSpinButton() {
    if (BeginTurn(*freeSpinBtn)) Spin();
}

void WonderWheelDialog::OnSpinButton() {
    auto* video = _dialogFactory->GetDialog<IRewardedVideoView>();
    // The video is looked up first, since a turn begun without one would have nothing to end it.
    if (!video || !BeginTurn(*spinBtn)) return;

    video->OnShowComplete.Add(this, [this] {
        if (_analytics) _analytics->RewardedVideoRequestOnWonderWheel();
    });
    const auto onWatched = Guard([this] {
        if (_analytics) _analytics->RewardedVideoSuccessOnWonderWheel();
        Spin();
    });
    // One outcome spins and the other just ends the turn. The stock of spins is touched only in
    // Spin, so a video that was not watched costs none.
    video->SetPlacement(AdsPlacementType::RVOnWonderWheel)
        ->SetWatchResultsOnClosed(onWatched, Guard([this] { EndTurn(); }))
        ->Show();
}

// A button clicks only once its punch has ended, by when midnight may have begun to close the dialog.
bool WonderWheelDialog::BeginTurn(ButtonBehaviour& button) {
    if (isShowHideRunning || _isTurnRunning || !_controller) return false;
    _isTurnRunning = true;
    canvasGroup->SetBlocksRaycasts(false);
    button.SetInteractive(false);
    // Reported before the spin is spent, so the number is that of the spin about to start.
    if (_analytics) _analytics->WonderWheelSpin(_controller->CurrentSpinCount());
    return true;
}

void WonderWheelDialog::Spin() {
    const std::vector<WonderWheelReward>& sectors = _controller->Rewards();
    const auto sector = std::ranges::find(sectors, _controller->GetSpinResultId(), &WonderWheelReward::id);
    // A result that matches no sector ends the turn with nothing paid and no spin used.
    if (sector == sectors.end()) return EndTurn();
    // Prize and number are copied before OnSpin, which raises the sector's multiplier and the
    // count: the day's first spin is 1 here and would be 2 afterwards.
    const Win win{*sector, PrizeOf(*sector, _controller->RewardMultipliers()),
                  _controller->CurrentSpinCount()};

    // Saved in one frame, so that a quit while the wheel turns loses nothing. The counter follows later.
    _playerDataController->CollectReward(win.prize, true);
    _controller->OnSpin(sector->id);

    soundComponent->Play(kSpinSound);
    wheelComponent->Spin(sector->id, [this, win] { StartRoutine(Collect(win)); });
}

Routine WonderWheelDialog::Collect(Win win) {
    if (_analytics) _analytics->WonderWheelCollect(win.spinNumber, win.prize);
    soundComponent->Play(kWinSound);
    confettiVfx->Play();
    // Only coins have a flight to wait for; other prizes go straight on to the pause.
    if (win.prize.type == RewardType::Coins)
        co_await FlyCoins(wheelComponent->GetItemPosition(win.sector.id));
    co_await WaitSeconds(kBeat);

    if (_controller->SpinsLeft() <= 0) _closesAfterTurn = true;
    if (!_closesAfterTurn) {
        wheelComponent->UpdateAmount(win.sector.id,
                                     PrizeOf(win.sector, _controller->RewardMultipliers()).amount);
        co_await WaitSeconds(2 * kBeat);
    }
    spinCountComponent->ReduceSpinCount();
    co_await WaitSeconds(kBeat);
    // Asked again, since midnight may have raised the flag during the pauses. A full ending pauses
    // for 0.5 + 1 + 0.5 + 0.5 = 2.5 s, against 1 s when the dialog is already due to close.
    if (!_closesAfterTurn) {
        OfferNextSpin().PunchScale();
        co_await WaitSeconds(kBeat);
    }
    EndTurn();
}

void WonderWheelDialog::EndTurn() {
    // Cleared first, because Hide would otherwise only put the closing off again.
    _isTurnRunning = false;
    if (_closesAfterTurn) return Hide();
    freeSpinBtn->SetInteractive(true);
    spinBtn->SetInteractive(true);
    canvasGroup->SetBlocksRaycasts(true);
}

}  // namespace qv::prize_wheel
