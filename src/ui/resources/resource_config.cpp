/*
 * Finds an asset in a bundle's list by its exact name, and picks the download address for the
 * running platform and mode.
 */
#include "ui/resources/resource_config.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/platform.h"

namespace qv {

bool BundleModel::ContainsAsset(std::string_view name) const {
    return std::ranges::find(assets, name, &AssetModel::name) != assets.end();
}

std::string ResourceSettings::BundlesPath() const {
    Platform& platform = Platform::Current();
    const bool isIos = platform.GetDevice().Kind() == PlatformKind::Ios;
    const std::string& path = platform.IsTestMode() ? (isIos ? devBundlesPathIos : devBundlesPathAndroid)
                                                    : (isIos ? bundlesPathIos : bundlesPathAndroid);
    // A path such as /bundles is appended to the server's address; anything else is used as it
    // stands.
    return path.starts_with('/') ? platform.ServerUrl() + path : path;
}

}  // namespace qv
