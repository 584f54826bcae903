#pragma once

#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/layout/layout_element.h"
#include "engine/text/text.h"

namespace qv::minigames {

// One square of the row in which an answer is spelt.
class SimpleCellComponent final : public BaseBehaviour {
public:
    std::string Value() const { return valueTf->GetText(); }
    SimpleCellComponent& SetSize(Vec2 size);
    SimpleCellComponent& SetValue(const std::string& value);

    // The common state also empties the cell.
    SimpleCellComponent& SetCommonState();
    SimpleCellComponent& SetCorrectState();
    SimpleCellComponent& SetFailState();

    // These only fade it; the node stays on.
    SimpleCellComponent& SetHidden();
    void PlayShow();
    void PlayHide();
    void PlayBlink();

    CanvasGroup* canvasGroup = nullptr;
    LayoutElement* layoutElement = nullptr;
    TextFieldBehaviour* valueTf = nullptr;
    Text* glyph = nullptr;
    Image* blinkImg = nullptr;
    Node* commonStateObj = nullptr;
    Node* correctStateObj = nullptr;
    Node* failStateObj = nullptr;

private:
    SimpleCellComponent& ShowLook(const Node* look);
};

}  // namespace qv::minigames
