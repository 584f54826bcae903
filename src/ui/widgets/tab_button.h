/*
 * Declares a button that shows selection through an image and a text, null until assigned.
 */
#pragma once

#include "ui/buttons/button_component_ui.h"

namespace qv {

class Image;
class Text;

class TabButton final : public ButtonComponentUi {
public:
    void SetSelected(bool isSelected);

    Image* face = nullptr;
    Text* label = nullptr;
};

}  // namespace qv
