/*
 * Declares the seasons button, which is driven from outside through TryShow and Hide. The public
 * pointers must be set before either is called, as they are used without null checks.
 */
#pragma once

#include "core/components/base_behaviour.h"
#include "core/features/i_feature_provider.h"
#include "core/features/seasons/i_seasons_icon_component.h"
#include "core/game_data/i_game_data.h"
#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "core/view/button_behaviour.h"
#include "ui/widgets/side_slide.h"

namespace qv::seasons {

class SeasonsButtonComponent final : public BaseBehaviour, public ISeasonsIconComponent {
public:
    void TryShow() override;
    void Hide() override;

    SideSlide* container = nullptr;
    ButtonBehaviour* seasonsBtn = nullptr;
    // Outside the container: it stands in the button's place until the seasons unlock.
    ButtonBehaviour* disabledBtn = nullptr;
    Node* glowVfx = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;

    bool IsUnlocked() const;
    // The container's own active flag is the shown state, so there is no second flag to keep in
    // step.
    bool IsShown() const { return container->GetNode().IsActive(); }
    void Refresh();
    void ShowPoints();
    void Withdraw();
    void StopListening();
    void Shake();
    // May be null. TryShow tests for that; the other methods count on a controller being there.
    ISeasonsController* Seasons() const { return _features->SeasonsController(); }

    Tween _shake;
    Service<IFeatureProvider> _features;
    Service<IPlayerDataController> _playerData;
    Service<IGameData> _gameData;
};

}  // namespace qv::seasons
