/*
 * Shows the player's coins and keeps three things apart: who controls the counter, where its panel
 * is, and which number it displays. Registered visitors compete by sorting order; the winner is
 * configured at its election and then updated periodically, and the counter stands in for itself
 * when nobody is registered. The number changes through SetCoins, which jumps, or CountTo, which
 * animates; both move _targetCoins at once, while _coins follows the display. The container's
 * state decides when the counter listens to the wallet and to its button.
 */
#include "ui/coins/coins_ui_component.h"

#include <algorithm>

#include "core/dialogs/i_dialog_factory.h"
#include "core/market/store_dialogs.h"
#include "core/player/i_player_data_controller.h"
#include "core/tools/i_tools.h"
#include "core/util/math_util.h"
#include "core/util/transform_util.h"

namespace qv {

namespace {

constexpr Vec2 kOffScreen{500, 0};
constexpr float kSlideTime = 0.25f;
constexpr float kClaimTime = 1;
constexpr float kFollowTime = 0.5f;
constexpr double kHeapPause = 1;  // until the heap's coins set off
// The owner is updated in every third late step, which is 20 times a second at 60 frames.
constexpr int kFramesPerOwnerUpdate = 3;

void OpenStore() {
    if (auto* store = Service<IDialogFactory>()->GetDialog<IMagicStoreDialog>()) store->Show();
}

void Vibrate() {
    if (const ITools* tools = Services::Get<ITools>()) tools->Vibration()->Play(HapticTypes::TripleBeep);
}

}  // namespace

void CoinsUiComponent::OnCreate() {
    BaseBehaviour::OnCreate();
    HideImmediately();
}

void CoinsUiComponent::AddListeners() {
    if (_mainSceneContext) _mainSceneContext->Register<ICoinsUiComponent>(this);
    container->OnStateChanged.Add(this, &CoinsUiComponent::OnContainerStateChanged);
}

void CoinsUiComponent::RemoveListeners() {
    if (_mainSceneContext) _mainSceneContext->Unregister<ICoinsUiComponent>(this);
    container->OnStateChanged.RemoveAll(this);
    // The container may still be on at this point, so the wallet and button handlers are detached
    // here too.
    OnContainerStateChanged(false);
}

void CoinsUiComponent::OnContainerStateChanged(bool isShown) {
    if (isShown) {
        // Wallet changes are not followed while the container is off, so the number jumps to the
        // balance here. SetUpdateOnEnable(false) keeps the old number, from which a later
        // UpdateCoins can count.
        if (_updateCoinsOnEnable) SetCoins(WalletCoins());
        ToDefaults();
        _playerDataController->PlayerDataChanged.Add(this, &CoinsUiComponent::UpdateCoinsAnim);
        marketBtn->ClickAction.Add(this, &CoinsUiComponent::OnMarketButton);
    } else {
        if (_playerDataController) _playerDataController->PlayerDataChanged.RemoveAll(this);
        marketBtn->ClickAction.RemoveAll(this);
    }
}

void CoinsUiComponent::OnMarketButton() {
    // The copy keeps the running handler alive if it calls SetClick.
    Call(Action(_onClick));
}

// --- Owners

void CoinsUiComponent::Register(ICoinsUiVisitor* visitor) {
    // A repeated registration changes nothing and forces no election.
    if (std::ranges::count(_visitors, visitor, &Handle<ICoinsUiVisitor>::Get) > 0) return;
    _visitors.emplace_back(visitor);
    // Forces an election in the next late step, where Configure runs again even if the previous
    // owner wins.
    _actualVisitor = nullptr;
}

void CoinsUiComponent::Unregister(ICoinsUiVisitor* visitor) {
    std::erase_if(_visitors, [visitor](const ICoinsUiVisitor* listed) { return listed == visitor; });
    // The departure of a visitor that is not the owner needs no election.
    if (IsCurrentMaster(visitor)) _actualVisitor = nullptr;
}

bool CoinsUiComponent::IsCurrentMaster(const ICoinsUiVisitor* visitor) const {
    // Without the null check, a null visitor would pass for the owner between elections, when
    // _actualVisitor is null too.
    return visitor && _actualVisitor.Get() == visitor;
}

void CoinsUiComponent::OnLateUpdate() {
    // The election takes up the whole step, and the new owner's first update comes three steps
    // later.
    if (!_actualVisitor) return ElectOwner();
    if (++_frameCounter < kFramesPerOwnerUpdate) return;
    _frameCounter = 0;
    _actualVisitor->OnCoinsUiUpdate();
}

void CoinsUiComponent::ElectOwner() {
    // Null entries must go first, because the search below calls SortingOrder on all that remain.
    std::erase_if(_visitors, [](const ICoinsUiVisitor* visitor) { return !visitor; });
    // Among equal orders the earliest registered wins, as max_element returns the first maximum:
    // orders 10, 30, 30 give the second entry.
    const auto topMost =
        std::ranges::max_element(_visitors, {}, [](const auto& visitor) { return visitor->SortingOrder(); });
    _frameCounter = 0;
    _actualVisitor = topMost == _visitors.end() ? this : topMost->Get();
    _actualVisitor->Configure();
}

// SetCoins ends a running count, so the number snaps to the wallet when the counter takes itself
// over.
void CoinsUiComponent::Configure() {
    ToDefaults().SetUpdateOnEnable(true).SetSortingOrder(kOwnSortingOrder).SetCoins(WalletCoins());
}

void CoinsUiComponent::OnCoinsUiUpdate() {
    SetSortingOrder(kOwnSortingOrder).SetInteractive(true);
}

ICoinsUiComponent& CoinsUiComponent::ToDefaults() {
    return SetInteractive(true).SetClick(OpenStore);
}

ICoinsUiComponent& CoinsUiComponent::SetSortingOrder(int value) {
    canvas->SetSortingOrder(value);
    return *this;
}

ICoinsUiComponent& CoinsUiComponent::SetInteractive(bool value) {
    canvasGroup->SetBlocksRaycasts(value);
    return *this;
}

ICoinsUiComponent& CoinsUiComponent::SetClick(Action action) {
    _onClick = std::move(action);
    return *this;
}

ICoinsUiComponent& CoinsUiComponent::SetBadgeEnable(bool isEnable) {
    if (saleBadgeComponent) saleBadgeComponent->SetEnable(isEnable);
    return *this;
}

ICoinsUiComponent& CoinsUiComponent::SetUpdateOnEnable(bool updateCoins) {
    _updateCoinsOnEnable = updateCoins;
    return *this;
}

// --- Coming and going

Vec2 CoinsUiComponent::PositionOnCanvas() const {
    return TransformUtil::GetPositionOnCanvas(*coinsPivotTr);
}

void CoinsUiComponent::Show() {
    // A call while the panel rests or slides in changes nothing; a call during the slide-out turns
    // the panel round from where it is.
    if (IsShown() && !_slideOut.IsActive()) return;
    // Left running, the slide-out would end by hiding the container again.
    _slideOut.Kill();
    if (!IsShown()) {
        container->ShowImmediately();
        panelTr->SetLocalPosition(kOffScreen);
    }
    _slideIn = tween::MoveLocal(*panelTr, {}, kSlideTime);
}

void CoinsUiComponent::Hide() {
    if (!IsShown()) return;
    SetBadgeEnable(false);
    // Starting a second slide would snap the panel back to its resting place and begin again.
    if (_slideOut.IsActive()) return;
    _slideIn.Kill();
    _slideOut = tween::MoveLocal(panelTr->SetLocalPosition({}), kOffScreen, kSlideTime).OnComplete([this] {
        container->HideImmediately();
    });
}

void CoinsUiComponent::ShowImmediately() {
    // A slide left running would go on moving the panel, and a slide-out would end by hiding the
    // container.
    tween::KillAll(*panelTr);
    panelTr->SetLocalPosition({});
    container->ShowImmediately();
}

void CoinsUiComponent::HideImmediately() {
    tween::KillAll(*panelTr);
    container->HideImmediately();
}

// --- The number

int CoinsUiComponent::WalletCoins() const {
    return _playerDataController->PlayerData().coins;
}

ICoinsUiComponent& CoinsUiComponent::SetCoins(int value) {
    // A count still running would overwrite the value in its next step.
    _countTween.Kill();
    _targetCoins = value;
    Display(value);
    return *this;
}

void CoinsUiComponent::ClaimCoins(int value, bool isAnimated) {
    soundComponent->Play();
    Vibrate();
    // Adds to the end of the running count, not to the number on display: with 60 shown on the way
    // to 100, a claim of 50 counts from 60 to 150. The sum saturates instead of overflowing.
    const int target = MathUtil::SaturatingAdd(_targetCoins, value);
    if (isAnimated) {
        BounceIcon();
        CountTo(target, kClaimTime);
    } else {
        SetCoins(target);
    }
}

// The count starts first: a busy effect calls back at once, and the callback may set the counter.
void CoinsUiComponent::ClaimCoins(int value, Vec2 fromPos, Action onComplete) {
    ClaimCoins(value, true);
    if (!coinsVfxComponent) return Call(onComplete);
    coinsVfxComponent->Play(fromPos, PositionOnCanvas(), std::move(onComplete));
}

void CoinsUiComponent::UpdateCoins(int value, Vec2 fromPos, Action onComplete) {
    // Turns a total into a difference: with a target of 120, a value of 200 claims 80. A total
    // below the target gives a negative claim, which counts down.
    ClaimCoins(MathUtil::SaturatingSubtract(value, _targetCoins), fromPos, std::move(onComplete));
}

void CoinsUiComponent::UpdateCoins(Vec2 fromPos, Action onComplete) {
    UpdateCoins(WalletCoins(), fromPos, std::move(onComplete));
}

void CoinsUiComponent::UpdateCoins() {
    ClaimCoins(MathUtil::SaturatingSubtract(WalletCoins(), _targetCoins), true);
}

void CoinsUiComponent::UpdateCoinsFromHeap(Vec2 fromPos, Action onComplete) {
    // The wallet is read after the pause, so a change made meanwhile is included. The callback
    // does not wait for this count.
    CallAfter(*this, kHeapPause, [this] { UpdateCoins(); });
    if (!coinsVfxComponent) return Call(onComplete);
    coinsVfxComponent->PlayPopFromHeapAsync(fromPos, PositionOnCanvas(), std::move(onComplete));
}

void CoinsUiComponent::UpdateCoinsAnim() {
    const int wallet = WalletCoins();
    // Compares with the target, not the display, so a count already heading for this balance is
    // not restarted and its effects are not played again.
    if (wallet == _targetCoins) return;
    if (wallet > _targetCoins) {
        PlayCollectEffects();
        Vibrate();
    }
    CountTo(wallet, kFollowTime);
}

void CoinsUiComponent::CountTo(int target, float seconds) {
    _countTween.Kill();
    _targetCoins = target;
    // Starting from the number on display lets a replaced count carry on without a jump. The lerp
    // runs in double because float holds whole numbers exactly only up to 16,777,216. From 100 to
    // 250, a progress of 0.5 shows 175.
    _countTween = tween::Number(*this, 0, 1, seconds, [this, from = _coins, target](float progress) {
        Display(static_cast<int>(std::lround(std::lerp(from, target, double{progress}))));
    });
}

void CoinsUiComponent::Display(int value) {
    _coins = value;
    coinsTf->Apply(ValueParam(value));
}

void CoinsUiComponent::PlayCollectEffects() {
    soundComponent->Play();
    BounceIcon();
}

void CoinsUiComponent::BounceIcon() {
    // A punch cut short can leave the icon off its normal size, so the scale goes back to 1 before
    // the next one. Two loops of 0.5 seconds last one second.
    _bounceTween.Kill();
    _bounceTween = tween::PunchScale(coinsImg->SetScale(1), Vec2::All(0.3f), 0.5f, 1, 1).SetLoops(2);
}

}  // namespace qv
