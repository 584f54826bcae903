/*
 * Drives one square of the grid. Layers are built on demand through makeView, kept in a list and
 * found again by their state; the letter is recoloured whenever it or the layers change. The
 * animations run on the container, a node of its own inside the cell, and each starts from a
 * settled container, so that a new one replaces whatever was still moving.
 */
#include "game/grid/cell_component.h"

#include "core/util/collection_util.h"
#include "core/util/transform_util.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/effects/accent_tint.h"
#include "game/grid/cell_look.h"
#include "ui/theme/palette.h"

namespace qv::game {

namespace {
constexpr float kScaleSeconds = 0.25f;
}

void CellComponent::AddListeners() {
    cellBtn->ClickAction.Add(this, &CellComponent::OnClick);
}

void CellComponent::RemoveListeners() {
    cellBtn->ClickAction.Remove(this, &CellComponent::OnClick);
}

Vec2 CellComponent::PositionOnCanvas() const {
    return TransformUtil::GetPositionOnCanvas(GetNode());
}

CellComponent& CellComponent::ResetTransform() {
    GetNode().Fill().SetScale(1);
    Settle();
    // Comes after Fill, because the font size is read from the node's own rectangle.
    FitLetter();
    return *this;
}

CellComponent& CellComponent::SetParent(Node& parent) {
    if (GetNode().Parent() != &parent) GetNode().SetParent(parent, false);
    return *this;
}

CellComponent& CellComponent::SetSize(Vec2 size) {
    GetNode().Place(anchor::kCenter, {}, size).SetScale(1);
    FitLetter();
    return *this;
}

CellComponent& CellComponent::SetPosition(Vec2 canvasPosition) {
    GetNode().SetPosition(canvasPosition);
    return *this;
}

void CellComponent::FitLetter() {
    glyph->SetFontSize(CellFontSize(GetNode().Size()));
}

CellComponent& CellComponent::ResetStateLayers() {
    // The views stay in the list, so a later SetStateLayer shows them again instead of building
    // new ones.
    for (CellViewComponent* view : _viewStates) view->HideImmediately();
    return SetLetter({});
}

CellViewComponent* CellComponent::FindView(CellStateType state) const {
    const auto* found = CollectionUtil::FindBy(_viewStates, &CellViewComponent::stateType, state);
    return found ? *found : nullptr;
}

bool CellComponent::HasLayer(CellStateType state) const {
    const CellViewComponent* view = FindView(state);
    return view && view->IsObjectActive();
}

CellComponent& CellComponent::SetStateLayer(CellStateType state, Action callback) {
    CellViewComponent* view = FindView(state);
    if (!view) {
        view = makeView(state);
        if (!view) return *this;
        _viewStates.push_back(view);
    }
    view->Show(std::move(callback));
    // Has to follow Show, since HasLayer counts only active views. A completed layer turns the
    // letter white even if the letter was set before it.
    ColorLetter();
    return *this;
}

CellComponent& CellComponent::SetLetter(const std::string& value) {
    _text = value;
    letterTf->Apply(ValueParam(value));
    ColorLetter();
    return *this;
}

void CellComponent::ColorLetter() {
    if (_text.empty()) return;
    using enum CellStateType;
    const bool isFilled = HasLayer(Complete) || HasLayer(CompleteAnimated) || HasLayer(CompleteHighlighted);
    glyph->SetColor(isFilled ? kit::kWhite : AccentColor());
}

CellComponent& CellComponent::SetClick(Action callback) {
    _onClick = std::move(callback);
    return *this;
}

void CellComponent::Shake(Action callback) {
    tween::PunchPosition(Settle(), {-10, 0}, 0.5f).OnComplete(std::move(callback));
}

void CellComponent::Punch(Action callback) {
    tween::PunchScale(Settle(), {0.1f, 0.1f}, 0.5f, 1).OnComplete(std::move(callback));
}

void CellComponent::Pop() {
    tween::PunchScale(Settle(), {0.18f, 0.18f}, 0.28f, 1);
}

void CellComponent::Show(float delay, Action callback) {
    ShowImmediately();
    ResetTransform();
    // The scale drops to 0 at once, not when the tween starts, so the cell is also unseen during
    // the delay.
    tween::Scale(container->SetScale(0), 1, kScaleSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(delay)
        .OnComplete(std::move(callback));
}

void CellComponent::HideScale(float delay, Action callback) {
    tween::Scale(Settle(), 0, kScaleSeconds).SetDelay(delay).OnComplete(std::move(callback));
}

// A punch returns to where it began, so it must not begin in the middle of another.
Node& CellComponent::Settle() {
    // The tweens go first; one that was still running would overwrite the position and scale set
    // below.
    tween::KillAll(*container);
    return container->SetAnchoredPosition({}).SetScale(1);
}

}  // namespace qv::game
