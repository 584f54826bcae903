/*
 * Runs a hint's button, from showing stock or price to charging for a press. A press must pass
 * IsWelcome, then buys if the stock is empty, and ends in the virtual Use, which raises OnUseHint.
 * The two-state button overrides Use to enter an aiming state instead of taking from the stock.
 * Slides and shakes share one tween handle, so a new movement must end the running one or give way
 * to it.
 */
#include "game/hints/hint_button_component.h"

#include "core/market/store_dialogs.h"
#include "core/tooltips/tooltip_dialogs.h"
#include "core/util/transform_util.h"

namespace qv::game {

namespace {

constexpr float kSlideTime = 0.25f;

// A type without a tooltip here, such as Shuffle, matches no dialog.
bool Teaches(const DialogEvent& event, HintType type) {
    switch (type) {
        case HintType::RandomLetter:
            return event.SenderAs<IGameRandomLetterTooltipDialog>();
        case HintType::Magnifier:
            return event.SenderAs<IGameMagnifierTooltipDialog>();
        case HintType::Flower:
            return event.SenderAs<IGameFlowerTooltipDialog>();
        default:
            return false;
    }
}

}  // namespace

void HintButtonComponent::AddListeners() {
    _playerDataController->PlayerDataChanged.Add(this, &HintButtonComponent::PlayerDataChanged);
    useBtn->ClickAction.Add(this, &HintButtonComponent::OnUsePress);
    buyBtn->ClickAction.Add(this, &HintButtonComponent::OnBuyHint);
    _eventDispatcher->AddListener(events::kUiDialogShow, this, &HintButtonComponent::OnDialogShow);
}

void HintButtonComponent::RemoveListeners() {
    if (_playerDataController) _playerDataController->PlayerDataChanged.RemoveAll(this);
    useBtn->ClickAction.RemoveAll(this);
    buyBtn->ClickAction.RemoveAll(this);
    if (_eventDispatcher)
        _eventDispatcher->RemoveListener(events::kUiDialogShow, this, &HintButtonComponent::OnDialogShow);
}

Vec2 HintButtonComponent::PivotPos() const {
    return TransformUtil::GetPositionOnCanvas(*pivotTransform);
}

bool HintButtonComponent::IsUnlocked() const {
    // The required level itself is enough: a hint for level 5 opens at 5. Without a settings row
    // the hint stays locked.
    return HintData() && _playerDataController->LocalizedLevel() >= HintData()->levelRequired;
}

bool HintButtonComponent::IsAtHand() const {
    return (HintData() && HintData()->isFree) || Count() > 0;
}

void HintButtonComponent::Show() {
    if (!IsUnlocked()) return HideImmediately();
    ShowImmediately();
    // The slide must start after ShowImmediately, whose ShowAtRest kills the current motion and
    // puts the container at its resting place.
    _motion = tween::MoveLocal(container->SetLocalPosition({offsetX, 0}), {}, kSlideTime);
}

void HintButtonComponent::ShowImmediately() {
    if (!IsUnlocked()) return;
    UpdateViewState();
    ShowAtRest();
}

void HintButtonComponent::ShowAtRest() {
    _motion.Kill();
    container->SetLocalPosition({}).SetActive(true);
}

void HintButtonComponent::Hide() {
    _motion.Kill();
    // Showing the button during this slide kills the tween, so that its completion does not switch
    // the button off again.
    _motion = tween::MoveLocal(container->SetLocalPosition({}), {offsetX, 0}, kSlideTime).OnComplete([this] {
        SetActive(false);
    });
}

void HintButtonComponent::HideImmediately() {
    _motion.Kill();
    SetActive(false);
}

void HintButtonComponent::Shake() {
    // Ignored while anything moves, or a shake could replace the slide of Hide and the button
    // would never be switched off.
    if (!_motion.IsActive()) _motion = tween::PunchPosition(container->SetLocalPosition({}), {-10, 0}, 0.5f);
}

void HintButtonComponent::UpdateViewState() {
    const qv::HintData* data = HintData();
    if (!data) return;
    countTf->Apply(ValueParam(Count()));
    costTf->Apply(ValueParam(data->cost));
    countView->SetActive(!data->isFree);
    useView->SetActive(IsAtHand());
    buyView->SetActive(!IsAtHand());
}

void HintButtonComponent::Use() {
    // A free hint skips TryUseHint, so nothing is taken from the stock.
    if (HintData()->isFree || _playerDataController->TryUseHint(type)) OnUseHint.Invoke();
}

void HintButtonComponent::OnUsePress() {
    if (IsWelcome() && IsAtHand()) Use();
}

void HintButtonComponent::OnBuyHint() {
    if (!IsWelcome() || IsAtHand()) return;
    if (_playerDataController->TryBuy(type)) return Use();
    if (auto* store = _dialogFactory->GetDialog<IMagicStoreDialog>())
        store->ShowOnNotEnoughMoney(HintData()->cost -
                                    std::max(0, _playerDataController->PlayerData().coins));
}

// The tooltip that teaches a hint ends by applying it.
void HintButtonComponent::OnDialogShow(const DialogEvent& event) {
    if (!event.callbacks || !Teaches(event, type)) return;
    // The stock is checked when the tooltip has closed, not when it opens.
    event.callbacks->OnHideComplete.Add(this, [this] { IsAtHand() ? OnUsePress() : OnBuyHint(); });
}

void TwoStateHintComponent::AddListeners() {
    HintButtonComponent::AddListeners();
    SetActivatedState(false);
    cancelBtn->ClickAction.Add(this, &TwoStateHintComponent::OnCancelClick);
}

void TwoStateHintComponent::RemoveListeners() {
    HintButtonComponent::RemoveListeners();
    cancelBtn->ClickAction.RemoveAll(this);
}

void TwoStateHintComponent::ShowImmediately() {
    // Unlike the base, this does not check the level, only that the hint has a settings row.
    if (!HintData()) return;
    SetActivatedState(false);
    ShowAtRest();
}

void TwoStateHintComponent::SetActivatedState(bool value) {
    // Set before UpdateViewState, which reads it to choose the views.
    _isOn = value;
    cancelBtn->GetNode().SetActive(value);
    UpdateViewState();
}

void TwoStateHintComponent::UpdateViewState() {
    if (!_isOn) return HintButtonComponent::UpdateViewState();
    useView->SetActive(false);
    buyView->SetActive(false);
}

void TwoStateHintComponent::Use() {
    SetActivatedState(true);
    OnUseHint.Invoke();
}

void TwoStateHintComponent::OnCancelClick() {
    // Switched off before the signal, so a listener that asks IsOn gets false and can tell the
    // cancel from a use.
    SetActivatedState(false);
    OnUseHint.Invoke();
}

}  // namespace qv::game
