/*
 * Keeps bundle hashes in plain vectors, one list for each resources version, and finds entries by
 * linear search on the name or version.
 */
#include "ui/resources/resources_metadata.h"

#include <algorithm>
#include <utility>

namespace qv {

const BundleMetadata* RemoteResourcesMetadata::Find(std::string_view bundleName) const {
    const auto found = std::ranges::find(bundlesMetadata, bundleName, &BundleMetadata::bundleName);
    return found == bundlesMetadata.end() ? nullptr : &*found;
}

bool RemoteResourcesMetadata::UpdateHash(const std::string& bundleName, const std::string& hash) {
    const auto found = std::ranges::find(bundlesMetadata, bundleName, &BundleMetadata::bundleName);
    // The exchange stores the new hash and gives back the old one: "b" over "a" returns true, "b"
    // over "b" false.
    if (found != bundlesMetadata.end()) return std::exchange(found->hash, hash) != hash;
    bundlesMetadata.push_back({bundleName, hash});
    return true;
}

RemoteResourcesMetadata* ResourcesRecord::Find(std::string_view version) {
    const auto found =
        std::ranges::find(resourcesMetadata, version, &RemoteResourcesMetadata::resourcesVersion);
    // This points into the vector, so look it up again after AddNewResourceVersion, which may move
    // the entries.
    return found == resourcesMetadata.end() ? nullptr : &*found;
}

bool ResourcesRecord::AddNewResourceVersion(const std::string& version) {
    if (Find(version)) return false;
    resourcesMetadata.push_back({.resourcesVersion = version});
    return true;
}

}  // namespace qv
