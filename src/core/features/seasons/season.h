#pragma once

#include "core/rewards/reward.h"
#include "engine/base/math.h"

namespace qv {

struct PassItemModel {
    std::string imageName;  // its icon in the seasons dialog
    std::vector<Reward> rewards;
    QV_FIELDS(imageName, rewards)
};
using PassItem = PassItemModel;

struct SeasonsStageModel {
    int stageId = 0;
    int pointsRequired = 0;  // happiness gained since the season began
    PassItemModel freePass;
    PassItemModel goldenPass;
    QV_FIELDS(stageId, pointsRequired, freePass, goldenPass)
};
using SeasonsStage = SeasonsStageModel;

struct SeasonModel {
    int id = 0;
    int daysDuration = 0;
    int daysDelay = 0;                      // the pause before the next season
    std::vector<SeasonsStageModel> stages;  // by rising points
    QV_FIELDS(id, daysDuration, daysDelay, stages)

    int GetMaxPoints() const { return stages.empty() ? 0 : stages.back().pointsRequired; }
};
using Season = SeasonModel;

struct SeasonsSkinModel {
    int id = 0;
    Color color01 = Color::White();  // main
    Color color02 = Color::White();  // secondary
    QV_FIELDS(id, color01, color02)
};
using SeasonSkin = SeasonsSkinModel;

}  // namespace qv
