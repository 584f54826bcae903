#pragma once

#include "core/components/container_component.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/events/i_event_dispatcher.h"
#include "core/game_data/i_game_data.h"
#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "core/view/button_behaviour.h"
#include "engine/tween/tween.h"

namespace qv::game {

class IHintButtonComponent : public virtual IBaseBehaviour {
public:
    // The hint is paid for and is to be applied.
    Signal<> OnUseHint;

    // Asked before anything is charged: a press that comes while this says no is ignored.
    std::function<bool()> CanApply;

    virtual Vec2 PivotPos() const = 0;

    // Slides in, once the player has reached the hint's level.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Shake() = 0;
};

// Shows the stock of one hint, or its price when there is none. A press uses one, buying it first if need be.
class HintButtonComponent : public ContainerComponent, public virtual IHintButtonComponent {
public:
    explicit HintButtonComponent(HintType hintType) : type(hintType) {}

    Vec2 PivotPos() const override;
    void Show() override;
    void ShowImmediately() override;
    void Hide() override;
    void HideImmediately() override;
    void Shake() override;

    const HintType type;
    Node* pivotTransform = nullptr;
    Node* useView = nullptr;
    Node* countView = nullptr;
    ButtonBehaviour* useBtn = nullptr;
    TextFieldBehaviour* countTf = nullptr;
    Node* buyView = nullptr;
    ButtonBehaviour* buyBtn = nullptr;
    TextFieldBehaviour* costTf = nullptr;
    float offsetX = 0;  // where it slides in from

protected:
    void AddListeners() override;
    void RemoveListeners() override;

    virtual void UpdateViewState();
    virtual void PlayerDataChanged() { UpdateViewState(); }

    // The hint is free or in stock, and the level can take it.
    virtual void Use();

    // Null when the settings have no row for this hint.
    const qv::HintData* HintData() const { return FindHintData(_gameData->HintData(), type); }
    void ShowAtRest();

private:
    int Count() const { return _playerDataController->PlayerData().HintAmount(type); }
    bool IsUnlocked() const;
    bool IsAtHand() const;
    bool IsWelcome() const { return HintData() && (!CanApply || CanApply()); }
    void OnUsePress();
    void OnBuyHint();
    void OnDialogShow(const DialogEvent& event);

    Service<IPlayerDataController> _playerDataController;
    Service<IGameData> _gameData;
    Service<IDialogFactory> _dialogFactory;
    Service<IEventDispatcher> _eventDispatcher;
    Tween _motion;
};

class ITwoStateHintComponent : public virtual IHintButtonComponent {
public:
    // Tells a use from a cancel, both of which raise OnUseHint.
    virtual bool IsOn() const = 0;
};

// For a hint that the player must aim. It takes nothing from the stock; whoever applies the hint does.
class TwoStateHintComponent final : public HintButtonComponent, public ITwoStateHintComponent {
public:
    using HintButtonComponent::HintButtonComponent;

    bool IsOn() const override { return _isOn; }

    // Brings the button back, switched off, after a pick or a cancel.
    void ShowImmediately() override;

    ButtonBehaviour* cancelBtn = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void UpdateViewState() override;
    void PlayerDataChanged() override { SetActivatedState(false); }
    void Use() override;
    void OnCancelClick();
    void SetActivatedState(bool value);

    bool _isOn = false;
};

}  // namespace qv::game
