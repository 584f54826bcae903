/*
 * Shows a butterfly's flight and its gift, and reports back through signals and callbacks. A
 * butterfly flies to a letter, then either into the gift box, where the ready gift or the
 * countdown takes its place, or away. _activeAnim is the butterfly in play and is null once it has
 * gone; _viewState tells which phase is on. ToDefault brings the layer back to a state in which it
 * can be used again.
 */
#include "features/butterfly/butterfly_view_component.h"

#include <algorithm>

#include "features/butterfly/butterfly_collect_gift_dialog.h"

namespace qv::butterfly {

using enum ButterflyViewState;

namespace {

constexpr float kSizeInCells = 1.25f;
constexpr float kHideTime = 0.25f;

}  // namespace

void ButterflyViewComponent::AddListeners() {
    giftReadyComponent->OnClick.Add(this, [this] { OnCollectButtonClick.Invoke(); });
    giftTimerComponent->OnClick.Add(this, [this] {
        if (_analytics) _analytics->ButterflyGiftTap(_butterflyId, false);
    });
}

void ButterflyViewComponent::RemoveListeners() {
    giftReadyComponent->OnClick.RemoveAll(this);
    giftTimerComponent->OnClick.RemoveAll(this);
}

// --- The butterfly

void ButterflyViewComponent::ShowButterfly(int butterflyId, Vec2 cellPos, Vec2 cellSize) {
    _viewState = ButterflyActivated;
    const auto anim = std::ranges::find(butterflyAnimComponents, butterflyId, &ButterflyAnimComponent::Id);
    // An id without an animation leaves this null, which the later flight methods test for.
    _activeAnim = anim == butterflyAnimComponents.end() ? nullptr : *anim;
    if (!_activeAnim) return;
    // For a cell of 80 by 80, the butterfly is shown 40 right of and 40 below cellPos, at a size
    // of 100 by 100.
    _activeAnim->Show(cellPos + cellSize * Vec2{0.5f, -0.5f}, cellSize * kSizeInCells);
    SetNewTargetPoint(cellPos);
}

void ButterflyViewComponent::SetNewTargetPoint(Vec2 cellPos) {
    if (!_activeAnim) return;
    _viewState = _viewState | IsFlying;
    // A new target replaces the move under way, so only the last landing reports that the
    // butterfly can be caught.
    _activeAnim->MoveToCell(cellPos, [this] {
        Play(Sound::Butterfly);
        _viewState = Without(_viewState, IsFlying) | IsSitting;
        OnReadyToCatch.InvokeOnce();
    });
}

void ButterflyViewComponent::FlyIntoGift(int butterflyId, bool isGiftReady) {
    if (_analytics) _analytics->ButterflyCatched(butterflyId);
    _butterflyId = butterflyId;
    // Kept in a field and not captured by the callback, because OnTimeOut may change it during the
    // flight.
    _isGiftReadyOnArrival = isGiftReady;
    Play(Sound::Butterfly);
    if (!_activeAnim) return;

    _viewState = Without(_viewState, IsSitting) | IsCatching;
    _activeAnim->MoveToGift(giftReadyComponent->PositionOnCanvas(), [this] {
        // The pointer is emptied as the butterfly is hidden, so a later FlyAway finds nothing to
        // move.
        std::exchange(_activeAnim, nullptr)->Hide();
        Play(Sound::ToGiftBox);
        _isGiftReadyOnArrival ? ShowGiftState(_butterflyId) : ShowTimerState(_butterflyId);
        sparksVfx->Play();
    });
}

void ButterflyViewComponent::FlyAway() {
    canvasGroup->SetBlocksRaycasts(false);
    if (!_activeAnim) return;
    Play(Sound::FlyAway);
    std::exchange(_activeAnim, nullptr)->FlyAway();
}

// --- The gift

void ButterflyViewComponent::ShowGiftState(int butterflyId) {
    _viewState = GiftState;
    _butterflyId = butterflyId;
    giftReadyComponent->Show(butterflyId);
}

void ButterflyViewComponent::ShowTimerState(int butterflyId) {
    _viewState = TimerState;
    _butterflyId = butterflyId;
    giftTimerComponent->Show(butterflyId);
    OnShowTimerState.Invoke();
}

void ButterflyViewComponent::OnTimeOut() {
    // A short countdown ends while the butterfly is still on its way to the box.
    _isGiftReadyOnArrival = true;
    // In flight the flag above is enough, as the landing reads it and goes straight to the ready
    // gift.
    if (!HasAny(_viewState, TimerState)) return;

    giftTimerComponent->Set("00:00");
    // The ready gift waits for this fade to end, since both boxes stand in the same place.
    giftTimerComponent->Hide([this] {
        Play(Sound::Ready);
        ShowGiftState(_butterflyId);
    });
}

void ButterflyViewComponent::CollectGift(int butterflyId, Reward reward, Action onShowReward,
                                         Action onHideReward) {
    if (_analytics) _analytics->ButterflyGiftTap(butterflyId, true);
    _viewState = GiftCollected;
    auto* dialog = reward.amount > 0 ? _dialogFactory->GetDialog<IButterflyCollectGiftDialog>() : nullptr;
    // A gift without coins opens no dialog: the box just fades, and neither callback runs.
    if (!dialog) return giftReadyComponent->Hide();

    Play(Sound::Butterfly);
    // The handlers are added before Show starts the sequence. The level's box goes only when the
    // dialog's own is seen, so the gift does not vanish in between.
    dialog->OnShowComplete.Add(this, [this, onShowReward] {
        giftReadyComponent->Hide();
        Call(onShowReward);
    });
    if (onHideReward) dialog->OnHideComplete.Add(this, onHideReward);
    dialog->Set(butterflyId, reward)->Show();
}

// --- The whole layer

void ButterflyViewComponent::Hide() {
    _viewState = Disabled;
    _butterflyId = 0;
    canvasGroup->SetBlocksRaycasts(false);
    // The layer is left transparent and closed to taps; ToDefault undoes both.
    tween::Fade(*canvasGroup, 0, kHideTime);
    if (giftReadyComponent->IsObjectActive()) giftReadyComponent->Hide();
    if (giftTimerComponent->IsObjectActive()) giftTimerComponent->Hide();
}

void ButterflyViewComponent::ToDefault() {
    // A fade still running from Hide would pull the alpha set below back to 0.
    tween::KillAll(*canvasGroup);
    canvasGroup->SetAlpha(1);
    canvasGroup->SetBlocksRaycasts(true);
    _viewState = Disabled;
    _activeAnim = nullptr;
    // Handlers do not outlast a reset, so they have to be added after it.
    OnShowTimerState.Clear();
    giftReadyComponent->HideImmediately();
    giftTimerComponent->HideImmediately();
    sparksVfx->Stop();
    for (ButterflyAnimComponent* anim : butterflyAnimComponents) anim->ToDefault();
}

}  // namespace qv::butterfly
