#pragma once

#include <vector>

#include "ui/resources/asset_bundle.h"
#include "ui/resources/content_hash.h"

namespace qv {

class DataFiles;

// The downloaded versions of one bundle, kept in the data folder as bundles/NAME/HASH. A copy can be handed
// to a worker. A failure of the disk is logged and never raised.
class BundleCache {
public:
    // Raises unless the name is a plain file name.
    BundleCache(DataFiles& files, const std::string& bundleName);

    // The oldest first.
    std::vector<ContentHash> Versions() const;
    bool Holds(const ContentHash& hash) const;

    // Refuses bytes that are not a whole bundle with that hash.
    bool Store(const ContentHash& hash, std::string_view bytes) const;

    // A version that turns out to be damaged is removed, so that it is fetched again.
    std::optional<AssetBundle> Open(const ContentHash& hash) const;

    void Remove(const ContentHash& hash) const;
    void RemoveAll() const;

    // What is left when the app is killed in the middle of a Store.
    void RemoveLeftovers() const;

private:
    std::string FileOf(const ContentHash& hash) const { return _folder + "/" + hash.Text(); }
    std::vector<std::string> FileNames() const;
    void Delete(const std::string& name) const;

    DataFiles* _files;
    std::string _folder;
};

}  // namespace qv
