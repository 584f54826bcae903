#pragma once

#include <optional>

#include "core/features/seasons/i_seasons_controller.h"

// Questions about the stages of a season. Indexes are below StageCount.
namespace qv::seasons {

// Null during the pause between seasons as well.
const ConcreteSeason* RunningSeason(const ISeasonsController* controller);

// The stages that both the settings and the record have: remote values can change them in mid-season.
int StageCount(const ConcreteSeason& season);

bool CanClaim(const SeasonStageProgress& stage, bool isFree, bool isPremium);
std::optional<int> FirstStageToClaim(const ConcreteSeason& season);
std::optional<int> FirstStageToReach(const ConcreteSeason& season);

// A stage's share of the long progress bar, each half from 0 to 1. Neighbours meet halfway in points.
struct StageFills {
    float incoming = 0;
    float outgoing = 0;
};
StageFills FillsOf(const ConcreteSeason& season, int index, int points);

}  // namespace qv::seasons
