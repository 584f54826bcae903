#pragma once

#include "core/components/base_behaviour.h"
#include "engine/canvas/graphic.h"

namespace qv::game {

// The colour of the player's active skin.
Color AccentColor();

// Keeps a graphic in the accent colour, at the graphic's own alpha.
class AccentTint final : public BaseBehaviour {
public:
    // For the shaded sprites of the level, which darken towards the bottom.
    static constexpr float kShaded = 0.14f;

    explicit AccentTint(Graphic& graphic, float lightening = 0)
        : _graphic(&graphic), _lightening(lightening) {}

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void Apply();

    Graphic* _graphic;
    float _lightening;
};

}  // namespace qv::game
