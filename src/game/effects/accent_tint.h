#pragma once

#include "core/components/base_behaviour.h"
#include "engine/canvas/graphic.h"

namespace qv::game {

// The colour of the player's active skin.
Color AccentColor();

// Keeps a graphic in the accent colour, at the graphic's own alpha.
class AccentTint final : public BaseBehaviour {
public:
    explicit AccentTint(Graphic& graphic) : _graphic(&graphic) {}

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void Apply();

    Graphic* _graphic;
};

// One of the level's shaded sprites in the accent colour, under its gloss.
void AccentSurface(Node& node, const std::string& sprite);

}  // namespace qv::game
