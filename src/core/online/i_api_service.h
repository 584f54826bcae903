#pragma once

#include "core/online/leaderboard_data.h"
#include "engine/base/signal.h"
#include "engine/routine/routine.h"

namespace qv {

// The game server's client. It signs in by itself, at most once a run. Until it has, writes are dropped
// and reads give nothing.
class IApiService {
public:
    virtual ~IApiService() = default;

    virtual bool IsInitialized() const = 0;

    // Signed in and online, with a valid token and no unsent requests.
    virtual bool IsAvailableNow() = 0;

    // DateTime::MinValue() until signed in.
    virtual DateTime GetServerTimeUtc() const = 0;

    // At once when signed in, else when that happens, which may be never. Guard an action that
    // captures an object.
    virtual void DoOnInitialized(Action action) = 0;

    // Lost if it fails.
    virtual void UpdatePlayer(int coins, int score) = 0;

    // Kept for a later run if it fails.
    virtual void UpdateNickname(const std::string& nickname) = 0;

    // Nothing on any failure. The results are cached until the next month.
    virtual Task<std::optional<LeaderboardDTO>> FetchAllTimeLeaderboardAsync() = 0;
    virtual Task<std::optional<LeaderboardDTO>> FetchMonthlyLeaderboardAsync() = 0;
    virtual Task<std::optional<LeaderboardMemberResultsDTO>> FetchLeaderboardResultsAsync() = 0;

    // Marks the result collected in the cache, signed in or not, then tells the server. A request that
    // fails is kept for a later run.
    virtual void CompleteLeaderboardResultAsync(int resultId) = 0;

    // The action, which may be null, runs when the dialog has closed; at once when there is no dialog.
    virtual void ShowServerUnavailableDialog(Action onHideComplete) = 0;

    // In UTC, once a second while signed in and in the foreground.
    Signal<DateTime> OnServerTimeChanged;
};

}  // namespace qv
