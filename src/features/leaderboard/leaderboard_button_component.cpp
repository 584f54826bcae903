/*
 * Slides the leaderboard button in when the controller allows it and parks it otherwise, also when
 * there is no controller. Hide moves the container only if the last Show brought it in.
 */
#include "features/leaderboard/leaderboard_button_component.h"

#include "core/features/leaderboard/i_leaderboard_controller.h"

namespace qv::leaderboard {

void LeaderboardButtonComponent::AddListeners() {
    leaderboardBtn->ClickAction.Add(this,
                                    [this] { _features->LeaderboardController()->ShowLeaderboardDialog(); });
}

void LeaderboardButtonComponent::Show() {
    const ILeaderboardController* leaderboard = _features->LeaderboardController();
    _canShow = leaderboard && leaderboard->IsButtonEnable();
    _canShow ? container->In() : container->Park();
}

void LeaderboardButtonComponent::Hide() {
    if (_canShow) container->Out();
}

}  // namespace qv::leaderboard
