/*
 * Shows one hint as free, owned or for sale, read from the game data and the player's stock.
 */
#include "game/hints/hint_view_component.h"

#include "core/game_data/i_game_data.h"
#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"

namespace qv::game {

void HintViewComponent::OnEnable() {
    BaseBehaviour::OnEnable();
    const HintData* data = FindHintData(Service<IGameData>()->HintData(), type);
    if (!data) return HideImmediately();

    const int amount = Service<IPlayerDataController>()->PlayerData().HintAmount(type);
    const bool isAtHand = data->isFree || amount > 0;
    countTf->Apply(ValueParam(amount));
    costTf->Apply(ValueParam(data->cost));
    // With a stock of 3, use and count show; at 0, only buy; a free hint shows use alone.
    useView->SetActive(isAtHand);
    countView->SetActive(isAtHand && !data->isFree);
    buyView->SetActive(!isAtHand);
}

}  // namespace qv::game
