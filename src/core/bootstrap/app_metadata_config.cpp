/*
 * Starts the store version at the running app's own, unless the device reports an empty one.
 */
#include "core/bootstrap/app_metadata_config.h"

#include "platform/device.h"
#include "platform/platform.h"

namespace qv {

AppMetadataConfig::AppMetadataConfig() : SettingsConfig("app_meta_setup") {
    const std::string& version = Platform::Current().GetDevice().AppVersion();
    if (!version.empty()) _settings.storeVersion = version;
}

}  // namespace qv
