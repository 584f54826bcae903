/*
 * Swaps a tab's face sprite and label colour together; both pointers must be set beforehand.
 */
#include "ui/widgets/tab_button.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "ui/theme/palette.h"

namespace qv {

void TabButton::SetSelected(bool isSelected) {
    face->SetSprite(isSelected ? "kit/tab_on" : "kit/tab_off");
    label->SetColor(isSelected ? kit::kWhite : kit::kMuted);
}

}  // namespace qv
