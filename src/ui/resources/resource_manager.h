/*
 * Declares the manager whose loading and downloading halves share the list of bundle entries, the
 * stored metadata and the download state. Loading reads an entry's cache and keeps the opened
 * bundle there; downloading adds versions to the same cache and marks the entry as cached. A
 * bundle that is already open is not replaced by a newer download, so the new version is served
 * after the next launch.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/records/storage_data_provider.h"
#include "core/resources/i_resource_manager.h"
#include "ui/resources/bundle_cache.h"
#include "ui/resources/resource_config.h"
#include "ui/resources/resources_metadata.h"

namespace qv {

class INetManager;
class Resources;

// Gives built-in and downloaded assets and, once start-up is over, brings the bundle cache up to date.
// The downloading is in resource_manager_download.cpp.
class ResourceManager final : public BootstrapItem<ResourceManager, IResourceManager> {
public:
    using Data = ResourcesRecord;

    // The locator is set near the end of OnInit, so it doubles as the sign that the bundles have
    // been added.
    bool IsInitialized() const override { return _resourceLocator != nullptr; }
    bool IsAssetCached(std::string_view assetName) const override;
    void ClearCache() override;

    ResourceSettings resourceConfig = Config<ResourceConfig>().Settings();
    // The limit on passes in one run of the app, the first included.
    int retryAttempts = 5;
    // With 30 and five attempts the waits are 30, 60, 90 and 120 seconds.
    int retryUploadTimeout = 30;  // seconds, times the number of passes made

private:
    struct AssetBundlesCache {
        BundleModel model;
        BundleCache versions;
        std::optional<AssetBundle> bundle;  // once it has been opened
        bool isCached = false;
    };

    // A pass is started only from Idle, so the other states keep a second one from running beside
    // it. OutOfSpace is not left again before the next launch.
    enum class DownloadState { Idle, WaitingForNetwork, Running, WaitingToRetry, OutOfSpace };

    void OnInit(IBootstrapController& controller) override;
    void AddBundle(const BundleModel& model);
    RemoteResourcesMetadata& Metadata() const;

    void LoadFromBundle(std::string assetName, BytesCallback onDone) override;
    std::optional<AssetBytes> LoadBuiltIn(const std::string& file) override;
    void LoadFromCatalogue(std::string file, BytesCallback onDone, Action onFail, float timeout) override;
    Routine OpenAndLoad(AssetBundlesCache* entry, std::string assetName, BytesCallback onDone);
    Routine PollCatalogue(std::string file, BytesCallback onDone, Action onFail, float timeout);

    void TryUpdateRemoteAssets();
    void OnNetworkStateChanged(bool isEnable);
    Routine UploadRemoteAssets();
    Routine UpdateBundle(AssetBundlesCache* entry, std::string assetPath);
    void CheckResourceCacheStatusOnUploadComplete();

    std::vector<AssetBundlesCache> _assetBundles;  // filled once, at start-up
    StorageDataProvider<Data> _storage;
    const Resources* _resourceLocator = nullptr;
    Service<INetManager> _netManager;
    DownloadState _downloadState = DownloadState::Idle;
    // Goes up as a pass starts and is not reset, even by a pass that succeeds.
    int _attemptCounter = 0;
    // Compared before and after a wait, to notice a ClearCache in between.
    int _cacheClearings = 0;
};

}  // namespace qv
