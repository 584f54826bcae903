/*
 * Stores the version that last ran and compares the running one with it and with the store's.
 * TryInitLastVersion has to come before Initialize, which derives both launch flags from the
 * stored version and then overwrites it.
 */
#include "core/bootstrap/app_version_component.h"

#include "core/bootstrap/app_metadata_config.h"
#include "core/util/version.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace qv {

void AppVersionComponent::Initialize() {
    _isFirstLaunch = _data->lastVersion.empty();
    // A first launch counts as a version change too.
    _isVersionChanged = _isFirstLaunch || _data->lastVersion != CurrentVersion();
    if (!_isVersionChanged) return;
    _data->lastVersion = CurrentVersion();
    _data.Save();
}

void AppVersionComponent::TryInitLastVersion(const std::string& lastVersion) {
    if (lastVersion.empty() || !_data->lastVersion.empty()) return;
    _data->lastVersion = lastVersion;
    _data.Save();
}

std::string AppVersionComponent::CurrentVersion() const {
    return Platform::Current().GetDevice().AppVersion();
}

std::string AppVersionComponent::StoreVersion() const {
    return Config<AppMetadataConfig>().Settings().storeVersion;
}

// Versions that cannot be compared count as equal, so no update is offered.
bool AppVersionComponent::CanUpdate() const {
    return CompareVersions(CurrentVersion(), StoreVersion()).value_or(0) < 0;
}

}  // namespace qv
