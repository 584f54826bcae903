#pragma once

#include "core/components/component_interfaces.h"
#include "core/rewards/reward.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace qv {

// Bit flags.
enum class ButterflyViewState {
    Disabled = 0,
    ButterflyCanceled = 1,
    ButterflyActivated = 2,
    IsFlying = 4,
    IsSitting = 8,
    IsCatching = 16,
    TimerState = 32,
    GiftState = 64,
    GiftCollected = 128,
};

constexpr ButterflyViewState operator|(ButterflyViewState a, ButterflyViewState b) {
    return static_cast<ButterflyViewState>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ButterflyViewState Without(ButterflyViewState state, ButterflyViewState flags) {
    return static_cast<ButterflyViewState>(static_cast<int>(state) & ~static_cast<int>(flags));
}
constexpr bool HasAny(ButterflyViewState state, ButterflyViewState flags) {
    return Without(state, flags) != state;
}

// The level screen's butterfly layer: the butterfly itself, and the gift and countdown buttons that take
// the place of the level's title. Positions and sizes are in canvas space.
class IButterflyViewComponent : public virtual IBaseBehaviour {
public:
    // The butterfly has landed. One-shot: the listeners are dropped once it has been raised.
    Signal<> OnReadyToCatch;
    Signal<> OnCollectButtonClick;

    // The countdown button has appeared and needs SetTimerText.
    Signal<> OnShowTimerState;

    virtual ButterflyViewState ViewState() const = 0;

    // For a butterfly that was caught in an earlier level.
    virtual void ShowGiftState(int butterflyId) = 0;
    virtual void ShowTimerState(int butterflyId) = 0;

    virtual void ShowButterfly(int butterflyId, Vec2 cellPos, Vec2 cellSize) = 0;
    virtual void SetNewTargetPoint(Vec2 cellPos) = 0;

    // It flies to the gift (IsCatching), which then shows its countdown or, for the second, is ready.
    virtual void Catch(int butterflyId) = 0;
    virtual void CatchImmediately(int butterflyId) = 0;

    // Presents a gift that the controller has already paid.
    virtual void CollectGift(int butterflyId, Reward reward, Action onShowReward = nullptr,
                             Action onHideReward = nullptr) = 0;

    virtual void FlyAway() = 0;
    virtual void Hide() = 0;

    // Empty and Disabled, at once; for the start of a level.
    virtual void ToDefault() = 0;

    virtual void SetTimerText(std::string text) = 0;
    virtual void OnTimeOut() = 0;

    // Call before FlyAway.
    virtual void OnCanceled() = 0;
};

}  // namespace qv
