#pragma once

#include "core/records/archive.h"

namespace qv::online {

enum class EnvType { None = 0, Local = 1, Dev = 2, Prod = 3 };

struct ApiSettingsModel {
    bool isEnable = false;
    std::string apiUrl;  // with no closing slash; goes through ServerAddress
    QV_FIELDS(isEnable, apiUrl)
};

struct ApiConfig {
    EnvType envType = EnvType::None;
    ApiSettingsModel settings;
    QV_FIELDS(envType, settings)
};

// config/api.json
struct ApiSetupModel {
    EnvType env = EnvType::None;  // the environment of test mode
    std::vector<ApiConfig> configs;
    QV_FIELDS(env, configs)
};

}  // namespace qv::online
