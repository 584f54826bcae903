/*
 * Draws one cell of the answer row: a letter over one of three looks, with a blink image for
 * success. The state setters go through ShowLook, which swaps the look, recolours the letter and
 * clears the blink. Fades act on the cell's canvas group and are started without being waited for,
 * so a caller that needs their timing must keep it itself.
 */
#include "features/minigames/tasks/simple_cell_component.h"

#include "engine/tween/tween.h"
#include "ui/theme/palette.h"

namespace qv::minigames {

namespace {
constexpr float kFadeTime = 0.25f;
constexpr float kGlyphShare = 0.58f;
}  // namespace

SimpleCellComponent& SimpleCellComponent::SetSize(Vec2 size) {
    layoutElement->SetWishes({.minWidth = size.x, .minHeight = size.y});
    TextStyle style = glyph->Style();
    // The letter follows the height of the cell: 150 gives 87, 120 gives 70 and 100 gives 58.
    style.size = std::round(size.y * kGlyphShare);
    glyph->SetStyle(style);
    return *this;
}

SimpleCellComponent& SimpleCellComponent::SetValue(const std::string& value) {
    valueTf->Apply(ValueParam(value));
    return *this;
}

SimpleCellComponent& SimpleCellComponent::SetCommonState() {
    // Only this state empties the cell; the two verdict looks keep the letter that was judged.
    return ShowLook(commonStateObj).SetValue("");
}

SimpleCellComponent& SimpleCellComponent::SetCorrectState() {
    return ShowLook(correctStateObj);
}

SimpleCellComponent& SimpleCellComponent::SetFailState() {
    return ShowLook(failStateObj);
}

SimpleCellComponent& SimpleCellComponent::ShowLook(const Node* look) {
    for (Node* each : {commonStateObj, correctStateObj, failStateObj}) each->SetActive(each == look);
    glyph->SetColor(look == commonStateObj ? kit::kInk : kit::kWhite);
    blinkImg->SetAlpha(0);
    return *this;
}

SimpleCellComponent& SimpleCellComponent::SetHidden() {
    canvasGroup->SetAlpha(0);
    return *this;
}

void SimpleCellComponent::PlayShow() {
    SetHidden();
    tween::Fade(*canvasGroup, 1, kFadeTime);
}

void SimpleCellComponent::PlayHide() {
    tween::Fade(*canvasGroup, 0, kFadeTime);
}

void SimpleCellComponent::PlayBlink() {
    // From clear the blink rises to 0.6 and falls back, 0.25 seconds each way.
    blinkImg->SetAlpha(0);
    Sequence(*blinkImg)
        .Append(tween::Fade(*blinkImg, 0.6f, kFadeTime))
        .Append(tween::Fade(*blinkImg, 0, kFadeTime));
}

}  // namespace qv::minigames
