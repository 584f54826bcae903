#pragma once

#include "core/features/seasons/season_progress.h"
#include "core/features/seasons/seasons_config.h"
#include "core/time/date_time.h"
#include "engine/base/signal.h"

namespace qv {

class ISeasonsController {
public:
    virtual ~ISeasonsController() = default;

    // The clock has jumped, as after a pause; gives the season's time left.
    Signal<TimeSpan> OnTimeLeftChanged;

    // A season began or was completed, a stage was reached, a reward claimed or the golden pass bought.
    Signal<> OnUpdateProgress;

    // Once to a season, when its last day is found to be over.
    Signal<> OnSeasonFinished;

    virtual bool HaveAnyUncollectedReward() const = 0;

    // The seasons dialog has been shown once.
    virtual bool IsFeatureIntroduced() const = 0;

    // From 1; 0 before the first season.
    virtual int SeasonNumber() const = 0;

    virtual const SeasonsSettings& Settings() const = 0;

    // Null when there is none. Ask again at each use: a new day can replace it.
    virtual const ConcreteSeason* ActiveSeason() const = 0;

    // Zero unless a season is running.
    virtual TimeSpan SeasonLeftTime() const = 0;

    // False when nothing was paid: the stage is not reached, the reward is taken or needs the golden pass.
    virtual bool ClaimReward(int stageId, bool isFree) = 0;

    // `onComplete` is called once the dialog has hidden, or at once when no season is running.
    virtual void ShowSeasonsDialog(Action onComplete = nullptr) = 0;

    // Opens the dialog only at the level that introduces seasons; otherwise calls `onFail` at once.
    virtual void TryAutoShowSeasonsDialog(Action onFail, Action onComplete) = 0;
};

}  // namespace qv
