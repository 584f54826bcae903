/*
 * Subscribes an image to skin changes and applies the current skin at once, so it need not wait
 * for a change.
 */
#include "game/background/skin_components.h"

namespace qv::game {

void SkinComponent::AddListeners() {
    if (!_playerDataController) return;
    _playerDataController->SkinChanged.Add(this, &SkinComponent::OnSkinChanged);
    OnSkinChanged(_playerDataController->GetActiveSkin());
}

void SkinComponent::RemoveListeners() {
    if (_playerDataController) _playerDataController->SkinChanged.RemoveAll(this);
}

}  // namespace qv::game
