#include "game/effects/accent_tint.h"

#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "ui/theme/palette.h"

namespace qv::game {

Color AccentColor() {
    const auto* player = Services::Get<IPlayerDataController>();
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
    _graphic->SetColor(Lerp(AccentColor(), kit::kWhite, _lightening).WithAlpha(_graphic->Alpha()));
}

}  // namespace qv::game
