/*
 * Tints graphics with the active skin's colour and follows its changes. AddListeners subscribes
 * and applies the colour once, and Apply looks the colour up afresh each time.
 */
#include "game/effects/accent_tint.h"

#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "ui/theme/kit.h"

namespace qv::game {

Color AccentColor() {
    const auto* player = Services::Get<IPlayerDataController>();
    // Without a player service the accent falls back to violet.
    return player ? player->GetActiveSkin().color : kit::kViolet;
}

void AccentTint::AddListeners() {
    if (auto* player = Services::Get<IPlayerDataController>())
        player->SkinChanged.Add(this, &AccentTint::Apply);
    Apply();
}

void AccentTint::RemoveListeners() {
    if (auto* player = Services::Get<IPlayerDataController>()) player->SkinChanged.RemoveAll(this);
}

void AccentTint::Apply() {
    _graphic->SetColor(AccentColor().WithAlpha(_graphic->Alpha()));
}

void AccentSurface(Node& node, const std::string& sprite) {
    // One name picks both layers: "tile" is tinted, while "tile_gloss" keeps its own colours.
    node.Add<AccentTint>(kit::Surface(node, sprite));
    kit::Surface(node, sprite + "_gloss");
}

}  // namespace qv::game
