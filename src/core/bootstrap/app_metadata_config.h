#pragma once

#include "core/config/base_config.h"

namespace qv {

struct AppMetadataModel {
    std::string storeVersion;

    QV_FIELDS(storeVersion)
};
using AppMetadata = AppMetadataModel;

// Until a remote value says otherwise, the store has the version that is running.
class AppMetadataConfig : public SettingsConfig<AppMetadataModel> {
public:
    AppMetadataConfig();
};

}  // namespace qv
