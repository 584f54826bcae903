#pragma once

#include "core/resources/asset.h"
#include "engine/base/object.h"

namespace qv {

// Gives assets by name: those built into the app and those of the bundles that have been downloaded.
//
//     std::optional<LevelsConfig> levels = _resourceManager->LoadResource<LevelsConfig>("LevelsConfig_EN");
//     _resourceManager->LoadAsset<Sprite>("chapter_04", Guard([this](std::optional<Sprite> picture) {...}));
class IResourceManager {
public:
    template <class T>
    using AssetCallback = std::function<void(std::optional<T>)>;

    virtual ~IResourceManager() = default;

    // Whether the catalogue behind LoadAssetAsync has started.
    virtual bool IsInitialized() const = 0;

    // Whether the bundle that lists this asset is on the device.
    virtual bool IsAssetCached(std::string_view assetName) const = 0;

    // From a cached bundle; it never downloads. `onResult` gets the asset or nothing, then `onComplete`
    // follows. Both run at once unless the bundle has yet to be opened.
    template <class T>
    void LoadAsset(std::string assetName, AssetCallback<T> onResult, Action onComplete = nullptr) {
        LoadFromBundle(std::move(assetName), [=](const std::optional<AssetBytes>& bytes) {
            Call(onResult, ReadAsset<T>(bytes));
            Call(onComplete);
        });
    }

    // A built-in resource, at once.
    template <class T>
    std::optional<T> LoadResource(std::string_view assetName) {
        return ReadAsset<T>(LoadBuiltIn(AssetFormat<T>::FileOf(assetName)));
    }

    // A built-in resource, without holding up the frame. `onFail` runs instead of `onComplete` if the
    // catalogue has not started or `timeout` seconds have passed.
    template <class T>
    void LoadAssetAsync(std::string_view assetName, AssetCallback<T> onComplete, Action onFail,
                        float timeout) {
        LoadFromCatalogue(
            AssetFormat<T>::FileOf(assetName),
            [=](const std::optional<AssetBytes>& bytes) { Call(onComplete, ReadAsset<T>(bytes)); },
            std::move(onFail), timeout);
    }

    // Deletes the downloaded bundles. IsAssetCached keeps its answers until the next launch.
    virtual void ClearCache() = 0;

protected:
    using BytesCallback = AssetCallback<AssetBytes>;

    virtual void LoadFromBundle(std::string assetName, BytesCallback onDone) = 0;
    virtual std::optional<AssetBytes> LoadBuiltIn(const std::string& file) = 0;
    virtual void LoadFromCatalogue(std::string file, BytesCallback onDone, Action onFail, float timeout) = 0;
};

}  // namespace qv
