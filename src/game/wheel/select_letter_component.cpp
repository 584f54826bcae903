/*
 * Keeps the state and look of one wheel letter, and passes its primary pointer events to callbacks
 * that the wheel sets. The two bars are laid by Stretch, which measures from where the letter
 * stands at the time of the call, so a bar does not follow a letter that moves afterwards. Move
 * and the highlight kill the running tweens of their node before they start another.
 */
#include "game/wheel/select_letter_component.h"

#include "core/util/transform_util.h"
#include "engine/tween/tween.h"
#include "ui/theme/palette.h"

namespace qv::game {

Vec2 SelectLetterComponent::PositionOnCanvas() const {
    return TransformUtil::GetPositionOnCanvas(GetNode());
}

void SelectLetterComponent::Init(int id, const std::string& letter) {
    _id = id;
    ToDefault();
    SetLetter(letter);
    HideImmediately();
}

void SelectLetterComponent::ToDefault() {
    SetLetter({});
    SetHighlighted(false);
    ResetHintLine();
}

void SelectLetterComponent::SetLetter(const std::string& letter) {
    _letter = letter;
    letterTf->Apply(ValueParam(letter));
}

void SelectLetterComponent::SetHighlighted(bool isHighlighted) {
    disc->SetActive(isHighlighted);
    glyph->SetColor(isHighlighted ? kit::kWhite : kit::kInk);
    ResetLine();
    if (!isHighlighted) return;

    // A letter dropped and picked again within 0.16 seconds would otherwise have two tweens on one
    // scale.
    tween::KillAll(*disc);
    tween::Scale(disc->SetScale(0.7f), 1, 0.16f).SetEase(Ease::OutBack);
}

void SelectLetterComponent::Move(Vec2 toLocalPos) {
    tween::KillAll(GetNode());
    tween::MoveLocal(GetNode(), toLocalPos, kMoveSeconds);
}

void SelectLetterComponent::OnPointerDown(const PointerEvent& event) {
    if (event.IsPrimary()) Call(onPointerDown, *this);
}

void SelectLetterComponent::OnPointerEnter(const PointerEvent& event) {
    if (event.IsPrimary()) Call(onPointerEnter, *this);
}

// An unrotated bar points up, at 90 degrees. A span of (100, 0) points right, at 0 degrees, so the
// bar gets length 100 and rotation -90.
void SelectLetterComponent::Stretch(Node& line, Vec2 to) const {
    const Affine space = line.Parent()->ToCanvas();
    const Vec2 start = space.InversePoint(PositionOnCanvas());
    const Vec2 span = space.InversePoint(to) - start;
    line.SetSize({line.Size().x, span.Length()}).SetLocalPosition(start).SetRotation(AngleOf(span) - 90);
    line.SetActive(true);
}

void LetterGroupComponent::ToDefault() {
    for (int i = 0; i < Count(); ++i) letterComponents[i]->GetNode().SetLocalPosition(defaultPositions[i]);
}

}  // namespace qv::game
