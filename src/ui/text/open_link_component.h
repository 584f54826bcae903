#pragma once

#include "core/components/base_behaviour.h"
#include "engine/input/pointer_handler.h"

namespace qv {

class Text;

// Opens the page behind a tapped <link=id> of the text on its node. The ids are keys of config/links.json.
class OpenLinkComponent final : public BaseBehaviour, public IPointerHandler {
public:
    explicit OpenLinkComponent(Text& renderer);

    void OnPointerClick(const PointerEvent& event) override;

    Text* textField;
};

}  // namespace qv
