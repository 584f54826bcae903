/*
 * Answers questions about a season from its settings and its progress record, without changing
 * either. The two lists of stages can differ in length, so searches stop at StageCount() and
 * return nothing when no stage matches. Bar fills follow the reached flags first and use points
 * only for the stretch in progress.
 */
#include "features/seasons/season_stages.h"

#include <algorithm>

namespace qv::seasons {

namespace {

float Share(double points, double from, double to) {
    // With equal bounds one of these two tests matches, so the division never sees a zero divisor.
    if (points >= to) return 1;
    return points <= from ? 0 : static_cast<float>((points - from) / (to - from));
}

}  // namespace

const ConcreteSeason* RunningSeason(const ISeasonsController* controller) {
    const ConcreteSeason* season = controller ? controller->ActiveSeason() : nullptr;
    return season && season->progress.IsRunning() ? season : nullptr;
}

int StageCount(const ConcreteSeason& season) {
    return static_cast<int>(std::min(season.season.stages.size(), season.progress.stageProgress.size()));
}

bool CanClaim(const SeasonStageProgress& stage, bool isFree, bool isPremium) {
    return stage.isReached &&
           (isFree ? !stage.isFreeRewardCollected : isPremium && !stage.isGoldenRewardCollected);
}

std::optional<int> FirstStageToClaim(const ConcreteSeason& season) {
    const bool isPremium = season.progress.isPremium;
    for (int i = 0; i < StageCount(season); ++i) {
        const SeasonStageProgress& stage = season.progress.stageProgress[i];
        if (CanClaim(stage, true, isPremium) || CanClaim(stage, false, isPremium)) return i;
    }
    return std::nullopt;
}

std::optional<int> FirstStageToReach(const ConcreteSeason& season) {
    for (int i = 0; i < StageCount(season); ++i) {
        if (!season.progress.stageProgress[i].isReached) return i;
    }
    return std::nullopt;
}

StageFills FillsOf(const ConcreteSeason& season, int index, int points) {
    const auto goal = [&](int i) -> double { return season.season.stages[i].pointsRequired; };
    const auto isReached = [&](int i) { return season.progress.stageProgress[i].isReached; };
    // For goals of 100, 200 and 300, with the first stage reached, the second one's fill starts at
    // 150: at 175 points its incoming half is (175 - 150) / (200 - 150) = 0.5, and the first one's
    // outgoing half is already full.
    const auto halfwayTo = [&](int i) { return i == 0 ? 0 : (goal(i - 1) + goal(i)) / 2; };

    if (!isReached(index)) {
        const bool isNext = index == 0 || isReached(index - 1);
        return {isNext ? Share(points, halfwayTo(index), goal(index)) : 0, 0};
    }
    const int next = index + 1;
    // Nothing follows the last stage, so its outgoing half stays empty.
    if (next == StageCount(season)) return {1, 0};
    return {1, isReached(next) ? 1 : Share(points, goal(index), halfwayTo(next))};
}

}  // namespace qv::seasons
