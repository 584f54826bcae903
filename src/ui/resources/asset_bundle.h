#pragma once

#include <map>

#include "core/resources/asset.h"

namespace qv {

// An opened bundle: named runs of bytes, and nothing that runs. tools/bake/bundles writes them.
//
//     "QVBUNDL1", the number of assets
//     for each asset: the length of its name, the name, its size
//     the assets' bytes in the same order, up to the very end of the file
//
// Numbers are 32 bits wide, low byte first.
class AssetBundle {
public:
    // Nothing for bytes that are not exactly one bundle. Only the table is looked at. Safe on any thread.
    static std::optional<AssetBundle> Open(const AssetBytes& file);

    std::optional<AssetBytes> Find(const std::string& assetName) const;

private:
    std::map<std::string, AssetBytes> _assets;
};

}  // namespace qv
