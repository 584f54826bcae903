/*
 * Turns the player's total happiness into points of the active season and into the goal text for
 * its next stage.
 */
#include "core/features/seasons/season_progress.h"

#include <fmt/format.h>

#include "core/util/collection_util.h"
#include "core/util/math_util.h"

namespace qv {

int ConcreteSeasonModel::Points(int happiness) const {
    return MathUtil::SaturatingSubtract(happiness, progress.startPoints);
}

int ConcreteSeasonModel::NextStagePoints() const {
    const auto* next = CollectionUtil::FindBy(progress.stageProgress, &SeasonStageProgress::isReached, false);
    // With no unreached stage the id sought is 0; a miss falls back to the season's maximum.
    const auto* stage = CollectionUtil::FindBy(season.stages, &SeasonsStage::stageId, next ? next->stage : 0);
    return stage ? stage->pointsRequired : season.GetMaxPoints();
}

std::string ConcreteSeasonModel::NextStageText(int happiness) const {
    const int goal = NextStagePoints();
    // Against a goal of 1000, 1200 points give "1000/1000", and negative points count as 0.
    return fmt::format("{}/{}", std::max(0, std::min(Points(happiness), goal)), goal);
}

}  // namespace qv
