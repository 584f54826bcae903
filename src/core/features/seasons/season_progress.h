#pragma once

#include "core/features/seasons/season.h"

namespace qv {

struct SeasonStageProgressModel {
    int stage = 0;  // its stageId
    bool isReached = false;
    bool isFreeRewardCollected = false;
    bool isGoldenRewardCollected = false;
    QV_FIELDS(stage, isReached, isFreeRewardCollected, isGoldenRewardCollected)
};
using SeasonStageProgress = SeasonStageProgressModel;

// Days are written as "yy-MM-dd".
struct SeasonProgressModel {
    int seasonId = 0;
    int startPoints = 0;  // happiness that does not count for this season
    std::string startDay;
    std::string finishDay;   // the first day after the season
    std::string restartDay;  // the first day of the next one
    bool isStarted = false;
    bool isFinished = false;   // finishDay has come: nothing can be claimed any more
    bool isCompleted = false;  // restartDay has come too
    bool isPremium = false;    // the golden pass was bought

    // In the season's order. Remote settings may have changed the number of stages since.
    std::vector<SeasonStageProgressModel> stageProgress;

    QV_FIELDS(seasonId, startPoints, startDay, finishDay, restartDay, isStarted, isFinished, isCompleted,
              isPremium, stageProgress)

    bool IsRunning() const { return !isFinished && !isCompleted; }
};
using SeasonProgress = SeasonProgressModel;

// The active season as screens see it.
struct ConcreteSeasonModel {
    Season season;
    const SeasonProgress& progress;  // the stored record's own
    SeasonSkin seasonSkin;

    // What the player's happiness is worth in this season.
    int Points(int happiness) const;

    // The points of the first stage not reached yet; the season's maximum when all are.
    int NextStagePoints() const;

    // "350/1000", as the season's button shows it.
    std::string NextStageText(int happiness) const;
};
using ConcreteSeason = ConcreteSeasonModel;

}  // namespace qv
