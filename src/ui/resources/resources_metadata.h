#pragma once

#include "core/records/archive.h"

namespace qv {

struct BundleMetadata {
    std::string bundleName;
    std::string hash;
    QV_FIELDS(bundleName, hash)
};

// The hashes that the server last gave for one version of the resources.
struct RemoteResourcesMetadata {
    std::string resourcesVersion;
    std::vector<BundleMetadata> bundlesMetadata;
    QV_FIELDS(resourcesVersion, bundlesMetadata)

    // Null for a bundle that has not been fetched under this version.
    const BundleMetadata* Find(std::string_view bundleName) const;

    // False when that was its hash already.
    bool UpdateHash(const std::string& bundleName, const std::string& hash);
};

struct ResourcesRecord {
    static constexpr std::string_view kKey = "modules.res.controllers.ResourceManager+Data";

    std::vector<RemoteResourcesMetadata> resourcesMetadata;
    QV_FIELDS(resourcesMetadata)

    // Null for a version that has never been used.
    RemoteResourcesMetadata* Find(std::string_view version);

    // False when it is there already.
    bool AddNewResourceVersion(const std::string& version);
};

}  // namespace qv
