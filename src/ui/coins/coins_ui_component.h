/*
 * Declares the coins counter and the function that builds it. Other code drives the counter
 * through ICoinsUiComponent, while its visitor role lets it own itself through the same Configure
 * and OnCoinsUiUpdate calls that a registered visitor gets. Setters return the component so that
 * calls can be chained. The claim and update methods share _coins and _targetCoins, and the show
 * and hide methods share the two slide tweens.
 */
#pragma once

#include "core/components/trackable_component.h"
#include "core/market/i_sale_badge_component.h"
#include "core/registry/main_scene_context.h"
#include "core/sound/sound_behaviour.h"
#include "core/vfx/i_coins_fly_vfx.h"
#include "core/view/button_behaviour.h"
#include "core/view/i_coins_ui.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"

namespace qv {

class IPlayerDataController;

// The coins counter. Its number is only a display, which may lag behind the wallet or run ahead of it.
// With no visitor registered, the counter is its own owner.
class CoinsUiComponent final : public BaseBehaviour, public ICoinsUiVisitor, public ICoinsUiComponent {
public:
    // Stays true during the slide-out, until its completion turns the container off.
    bool IsShown() const override { return container->IsObjectActive(); }
    int LayerOrder() const override { return canvas->SortingOrder(); }
    Vec2 PositionOnCanvas() const override;
    // False for a null visitor, and for everyone while an election is pending.
    bool IsCurrentMaster(const ICoinsUiVisitor* visitor) const override;

    void Show() override;
    void Hide() override;
    void ShowImmediately() override;
    void HideImmediately() override;
    void Register(ICoinsUiVisitor* visitor) override;
    void Unregister(ICoinsUiVisitor* visitor) override;

    // Here the value is an increment on top of the target, and it may be negative.
    void ClaimCoins(int value, bool isAnimated) override;
    void ClaimCoins(int value, Vec2 fromPos, Action onComplete) override;
    // Here the value is the total to arrive at, not an increment.
    void UpdateCoins(int value, Vec2 fromPos, Action onComplete) override;
    void UpdateCoins(Vec2 fromPos, Action onComplete) override;
    void UpdateCoinsFromHeap(Vec2 fromPos, Action onComplete) override;
    void UpdateCoins() override;

    ICoinsUiComponent& ToDefaults() override;
    ICoinsUiComponent& SetSortingOrder(int value) override;
    ICoinsUiComponent& SetInteractive(bool value) override;
    ICoinsUiComponent& SetClick(Action action) override;
    ICoinsUiComponent& SetCoins(int value) override;
    ICoinsUiComponent& DefaultBehaviour() override { return ToDefaults(); }
    ICoinsUiComponent& SetBadgeEnable(bool isEnable) override;
    ICoinsUiComponent& SetUpdateOnEnable(bool updateCoins) override;
    // Sound and icon bounce only; the number does not change.
    void PlayCollectEffects() override;

    int SortingOrder() const override { return kOwnSortingOrder; }
    void Configure() override;
    void OnCoinsUiUpdate() override;

    // The code uses these references without a null check; BuildCoinsUi fills them before it
    // returns.
    TrackableComponent* container = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Node* panelTr = nullptr;
    Node* coinsPivotTr = nullptr;
    TextFieldBehaviour* coinsTf = nullptr;
    Node* coinsImg = nullptr;
    ButtonBehaviour* marketBtn = nullptr;
    SoundBehaviour* soundComponent = nullptr;

    // Either may be absent.
    ICoinsFlyVfx* coinsVfxComponent = nullptr;
    ISaleBadgeComponent* saleBadgeComponent = nullptr;

private:
    static constexpr int kOwnSortingOrder = 999;

    void OnCreate() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnLateUpdate() override;
    void OnContainerStateChanged(bool isShown);
    void OnMarketButton();
    void ElectOwner();

    int WalletCoins() const;
    void UpdateCoinsAnim();
    void CountTo(int target, float seconds);
    void Display(int value);
    void BounceIcon();

    Service<IMainSceneContext> _mainSceneContext;
    Service<IPlayerDataController> _playerDataController;

    // Kept in order of registration, which settles ties in sorting order.
    std::vector<Handle<ICoinsUiVisitor>> _visitors;
    // Null means that the next late step holds an election.
    Handle<ICoinsUiVisitor> _actualVisitor;
    // Runs from 0 to 2 between two updates of the owner, and starts again at an election.
    int _frameCounter = 0;
    Action _onClick;
    // Whether showing the container replaces the number with the wallet's.
    bool _updateCoinsOnEnable = true;

    int _coins = 0;        // on display
    int _targetCoins = 0;  // where the count ends; all sums start from this
    // At most one count runs, since each step of it writes the display.
    Tween _countTween;
    Tween _bounceTween;
    Tween _slideIn;
    // Its completion hides the container, so Show has to kill it first.
    Tween _slideOut;
};

// An empty template leaves its part out.
struct CoinsUiParts {
    Template<ICoinsFlyVfx> coinsFly;
    Template<ISaleBadgeComponent> saleBadge;  // is given a node of 210x56 below the counter
};

// `root` covers the window.
CoinsUiComponent& BuildCoinsUi(Node& root, const CoinsUiParts& parts);

}  // namespace qv
