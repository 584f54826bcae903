/*
 * Picks the leaderboard dialog that answers a tap, and quiets a level button while certain dialogs
 * are open. Neither function keeps state; the button's effect comes back through a listener left
 * on the dialog.
 */
#include "game/widgets/lobby_actions.h"

#include "core/ads/ads_dialogs.h"
#include "core/events/app_events.h"
#include "core/features/leaderboard/i_leaderboard_controller.h"
#include "core/features/wonder_wheel/wonder_wheel_dialogs.h"
#include "core/view/button_behaviour.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace qv::game {

bool TryShowLeaderboard(ILeaderboardController* leaderboard, int playerLevel) {
    if (!leaderboard) return false;
    const LeaderboardSettings& settings = leaderboard->Settings();
    const bool isOffered = settings.isEnable && !settings.isHidden;
    // Being enabled now outranks the settings, and the level is checked before the platform: at
    // level 3 with 5 required, an iOS player also gets the level dialog.
    if (leaderboard->IsEnableNow()) {
        leaderboard->ShowLeaderboardDialog();
    } else if (isOffered && playerLevel < settings.levelRequired) {
        leaderboard->ShowLevelRequiredDialog();
    } else if (isOffered && Platform::Current().GetDevice().Kind() == PlatformKind::Ios) {
        leaderboard->ShowLeaderboardUnavailableDialog();
    } else {
        return false;
    }
    return true;
}

void YieldToDialog(const DialogEvent& event, IButtonComponent& levelButton, Action onLevelButton) {
    auto* wheelStatus = event.SenderAs<IWonderWheelStatusDialog>();
    if (!wheelStatus && !event.SenderAs<IRewardedVideoDialog>()) return;

    // Not turns the flag beside it into a switch-off; the listener below sends the same flag
    // without it to switch the effect on again.
    levelButton.Set(UiSetupFlag::Not | UiSetupFlag::VfxEnable);
    event.SenderAs<IDialog>()->OnHideComplete.Add(
        &levelButton, [&levelButton] { levelButton.Set(UiSetupFlag::VfxEnable); });
    if (wheelStatus) wheelStatus->Set(std::move(onLevelButton));
}

}  // namespace qv::game
