#pragma once

#include "core/config/base_config.h"

namespace qv {

struct AssetModel {
    std::string name;
    std::vector<std::string> tags;
    QV_FIELDS(name, tags)
};

struct BundleModel {
    std::string bundleName;  // its file name on the server and in the cache
    std::vector<AssetModel> assets;
    std::vector<std::string> tags;
    QV_FIELDS(bundleName, assets, tags)

    bool ContainsAsset(std::string_view name) const;
};

struct ResourceSettings {
    // A whole address, or a path on the configured server.
    std::string bundlesPathIos;
    std::string devBundlesPathIos;
    std::string bundlesPathAndroid;
    std::string devBundlesPathAndroid;

    std::string version;                        // the server has a folder for each
    std::vector<BundleModel> bundlesManifests;  // in the order of downloading
    QV_FIELDS(bundlesPathIos, devBundlesPathIos, bundlesPathAndroid, devBundlesPathAndroid, version,
              bundlesManifests)

    // The address for this platform and mode. The desktop shares Android's.
    std::string BundlesPath() const;
};

// The build packs the bundles that this file lists.
struct ResourceConfig : SetupConfig<ResourceSettings> {
    ResourceConfig() : SetupConfig("resources") {}
};

}  // namespace qv
