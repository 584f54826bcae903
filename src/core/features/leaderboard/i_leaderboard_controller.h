#pragma once

#include <optional>

#include "core/features/leaderboard/leaderboard_rewards.h"
#include "core/features/leaderboard/leaderboards_config.h"
#include "core/online/leaderboard_data.h"
#include "core/time/date_time.h"
#include "engine/base/signal.h"
#include "engine/routine/task.h"

namespace qv {

class ILeaderboardController {
public:
    virtual ~ILeaderboardController() = default;

    // The time left in the month, at every tick of the server's clock.
    Signal<TimeSpan> OnMonthlyTimerChanged;
    Signal<const std::string&> OnProfileNameChanged;

    virtual const LeaderboardSettings& Settings() const = 0;
    virtual const LeaderboardRewardsSettings& RewardsSettings() const = 0;

    // Empty when the server cannot be reached.
    virtual Task<std::optional<LeaderboardDTO>> FetchMonthlyLeaderboardAsync() = 0;
    virtual Task<std::optional<LeaderboardDTO>> FetchAllTimeLeaderboardAsync() = 0;

    // Enabled and not hidden, the level reached, the server client ready and the network up.
    virtual bool IsEnableNow() const = 0;
    virtual bool IsButtonEnable() const = 0;

    // Opens the boards, or the dialog that says why not.
    virtual void ShowLeaderboardDialog() = 0;

    // Calls back once the boards have hidden, or at once unless IsEnableNow.
    virtual void ShowLeaderboardDialogAfterTooltip(Action onHideComplete) = 0;

    virtual void ShowLeaderboardUnavailableDialog() = 0;
    virtual void ShowLevelRequiredDialog() = 0;
    virtual void ShowServerUnavailableDialog(Action onHideComplete) = 0;
};

}  // namespace qv
