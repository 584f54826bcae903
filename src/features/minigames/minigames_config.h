#pragma once

#include "core/config/base_config.h"
#include "core/features/minigames/minigame.h"

namespace qv::minigames {

struct QVMinigamesModel {
    std::vector<MinigameModel> minigames;
    QV_FIELDS(minigames)
};

// Saves count the minigames that were started, so new ones go at the end of the file.
struct MinigamesConfig : SetupConfig<QVMinigamesModel> {
    MinigamesConfig() : SetupConfig("minigames") {}
};

}  // namespace qv::minigames
