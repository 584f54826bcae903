#pragma once

#include "core/config/base_config.h"

namespace qv {

struct FeedbackModel {
    int requiredLevel = 0;  // from which the level-complete screen has a feedback button
    QV_FIELDS(requiredLevel)
};
using Feedback = FeedbackModel;

// The remote value is the level alone, not an object.
struct FeedbackSettingsConfig : SettingsConfig<FeedbackModel> {
    FeedbackSettingsConfig()
        : SettingsConfig("feedback_start_level",
                         NumberInto([](FeedbackModel& model, int level) { model.requiredLevel = level; })) {}
};

}  // namespace qv
