#pragma once

#include "core/util/min_max_int.h"
#include "ui/content_layout/content_component.h"

namespace qv {

class Text;

// Sizes its node to the text on it, no wider than its parent less the padding. An empty text has no height.
class TextBlockComponent final : public ContentBlockComponent {
public:
    explicit TextBlockComponent(Text& renderer);

    Text* textField;
    int minWidth = 0;
    float widthPadding = 0;
    MinMaxInt heightBounds{0, 800};

private:
    void OnEnable() override;
    void Measure() override;

    MinMaxInt _widthBounds;
    float _minFontSize;
};

}  // namespace qv
