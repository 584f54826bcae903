/*
 * Binds the monthly quests model to the setup config named "quests".
 */
#pragma once

#include "core/config/base_config.h"
#include "core/features/quests/quest.h"

namespace qv::quests {

struct QuestsConfig : SetupConfig<MonthlyQuestsModel> {
    QuestsConfig() : SetupConfig("quests") {}
};

}  // namespace qv::quests
