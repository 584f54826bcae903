#pragma once

#include "core/components/component_interfaces.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace qv {

// A screen or dialog that wants the coins counter. The top-most registered one owns it.
class ICoinsUiVisitor {
public:
    virtual ~ICoinsUiVisitor() = default;
    virtual int SortingOrder() const = 0;

    // Sets the counter up from scratch, on becoming its owner.
    virtual void Configure() = 0;

    // Applies the owner's settings again. Named apart from the engine's per-frame hook.
    virtual void OnCoinsUiUpdate() = 0;
};

// The main scene's one coins counter.
class ICoinsUiComponent : public virtual IBaseBehaviour {
public:
    virtual bool IsShown() const = 0;
    virtual int LayerOrder() const = 0;
    virtual Vec2 PositionOnCanvas() const = 0;
    virtual bool IsCurrentMaster(const ICoinsUiVisitor* visitor) const = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Register(ICoinsUiVisitor* visitor) = 0;
    virtual void Unregister(ICoinsUiVisitor* visitor) = 0;

    virtual void ClaimCoins(int value, bool isAnimated) = 0;
    virtual void ClaimCoins(int value, Vec2 fromPos, Action onComplete) = 0;
    virtual void UpdateCoins(int value, Vec2 fromPos, Action onComplete) = 0;
    virtual void UpdateCoins(Vec2 fromPos, Action onComplete) = 0;
    virtual void UpdateCoinsFromHeap(Vec2 fromPos, Action onComplete) = 0;
    virtual void UpdateCoins() = 0;

    virtual ICoinsUiComponent& ToDefaults() = 0;
    virtual ICoinsUiComponent& SetSortingOrder(int value) = 0;
    virtual ICoinsUiComponent& SetInteractive(bool value) = 0;
    virtual ICoinsUiComponent& SetClick(Action action) = 0;
    virtual ICoinsUiComponent& SetCoins(int value) = 0;
    virtual ICoinsUiComponent& DefaultBehaviour() = 0;
    virtual ICoinsUiComponent& SetBadgeEnable(bool isEnable) = 0;
    virtual ICoinsUiComponent& SetUpdateOnEnable(bool updateCoins) = 0;
    virtual void PlayCollectEffects() = 0;
};

}  // namespace qv
