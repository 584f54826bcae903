/*
 * Brings the cached bundles up to the versions that the server names. TryUpdateRemoteAssets starts
 * a pass, or waits for the network first; the pass asks for each bundle's size, then its manifest,
 * and downloads the bundle only if the cache does not hold that hash. After a full pass a retry is
 * planned while some bundle has no cached version at all. The state and the attempt counter decide
 * whether a new pass may start.
 */
#include <algorithm>
#include <charconv>

#include "core/online/i_net_manager.h"
#include "core/util/math_util.h"
#include "engine/base/log.h"
#include "platform/disk_space.h"
#include "platform/http/http_client.h"
#include "platform/platform.h"
#include "ui/resources/resource_manager.h"

namespace qv {

namespace {

constexpr float kMegabytesToLeaveFree = 100;
constexpr std::size_t kMaxManifestBytes = 64 * 1024;
constexpr std::size_t kMaxBundleBytes = 128 * 1024 * 1024;
constexpr double kBundleTimeoutSeconds = 600;

Task<HttpResponse> Fetch(HttpRequest request) {
    return Platform::Current().GetHttp().Fetch(std::move(request));
}

// 0 when the answer does not say, or says something that is no 32-bit size.
int ContentLength(const HttpResponse& response) {
    const std::string text = response.Header("Content-Length").value_or("");
    int length = 0;
    const char* end = text.data() + text.size();
    // For a number too large for an int, such as 3000000000, from_chars reaches the end but leaves
    // length at 0. Text after the digits stops it early, and a negative number is raised to 0.
    return std::from_chars(text.data(), end, length).ptr == end ? std::max(length, 0) : 0;
}

// Takes its arguments by value, since they must outlast the waits. True only once Store has
// checked the body against the hash and written it, which happens on a worker.
Task<bool> Download(BundleCache cache, std::string url, ContentHash hash) {
    HttpResponse response = co_await Fetch(
        {.url = url, .timeoutSeconds = kBundleTimeoutSeconds, .maxAnswerBytes = kMaxBundleBytes});
    if (!response.IsSuccess()) co_return false;
    co_return co_await RunOnWorker(
        [cache, hash, body = std::move(response.body)] { return cache.Store(hash, body); });
}

}  // namespace

void ResourceManager::TryUpdateRemoteAssets() {
    if (_downloadState != DownloadState::Idle || _attemptCounter >= retryAttempts) return;
    // Without a network manager the pass starts right away.
    if (_netManager && !_netManager->IsNetworkEnable()) {
        _downloadState = DownloadState::WaitingForNetwork;
        _netManager->OnNetworkStateChanged.Add(this, &ResourceManager::OnNetworkStateChanged);
        return;
    }
    StartRoutine(UploadRemoteAssets());
}

void ResourceManager::OnNetworkStateChanged(bool isEnable) {
    if (!isEnable) return;
    // Removed before the pass starts, so that the network's going and coming again does not start
    // another beside it.
    _netManager->OnNetworkStateChanged.Remove(this, &ResourceManager::OnNetworkStateChanged);
    StartRoutine(UploadRemoteAssets());
}

// One pass over all bundles, a request at a time.
Routine ResourceManager::UploadRemoteAssets() {
    ++_attemptCounter;
    _downloadState = DownloadState::Running;
    // Measured once for the pass; the sizes are then added up against it.
    const auto diskSpace = MathUtil::ByteToMegabyte(Platform::Current().GetDiskSpace().FreeBytes());
    float loadDataSize = 0;

    for (AssetBundlesCache& entry : _assetBundles) {
        const std::string assetPath = fmt::format("{}/{}/{}", resourceConfig.BundlesPath(),
                                                  resourceConfig.version, entry.model.bundleName);
        const HttpResponse head =
            co_await Fetch({.method = "HEAD", .url = assetPath, .maxAnswerBytes = SIZE_MAX});
        // A bundle that the server does not answer for is passed over and keeps the state it had,
        // so the check at the end can still ask for a retry.
        if (!head.IsSuccess()) continue;

        loadDataSize += MathUtil::ByteToMegabyte(ContentLength(head));
        // With 250 MB free and bundles of 100 and 60, the first leaves 150 and is fetched; the
        // second would leave 90, so the pass ends there. This return skips the retry check as
        // well.
        if (diskSpace - loadDataSize < kMegabytesToLeaveFree) {
            log::Warning("ResourceManager | too little free space to download '{}'", entry.model.bundleName);
            _downloadState = DownloadState::OutOfSpace;
            co_return;
        }
        co_await UpdateBundle(&entry, assetPath);
        co_await NextFrame();
    }

    co_await NextFrame();
    _downloadState = DownloadState::Idle;
    CheckResourceCacheStatusOnUploadComplete();
}

Routine ResourceManager::UpdateBundle(AssetBundlesCache* entry, std::string assetPath) {
    const HttpResponse manifest =
        co_await Fetch({.url = assetPath + ".manifest", .maxAnswerBytes = kMaxManifestBytes});
    const auto hash = manifest.IsSuccess() ? GetHashFromManifest(manifest.body) : std::nullopt;
    if (!hash) co_return;
    // The order matters: the hash is recorded only when its file is in the cache, because the next
    // launch removes the versions that differ from the record.
    if (!entry->versions.Holds(*hash) && !co_await Download(entry->versions, assetPath, *hash)) co_return;

    // Saved at once: were the pass cut short, the next launch would keep the stale version and drop this.
    if (Metadata().UpdateHash(entry->model.bundleName, hash->Text())) _storage.Save();
    entry->isCached = true;
}

void ResourceManager::CheckResourceCacheStatusOnUploadComplete() {
    if (_attemptCounter >= retryAttempts) return;
    // An older version is enough here: a bundle whose update failed but which has something cached
    // does not cause a retry.
    if (std::ranges::all_of(_assetBundles, &AssetBundlesCache::isCached)) return;
    _downloadState = DownloadState::WaitingToRetry;
    CallAfter(*this, retryUploadTimeout * std::max(1, _attemptCounter), [this] {
        // Must come before the call, which returns at once in any state but Idle.
        _downloadState = DownloadState::Idle;
        TryUpdateRemoteAssets();
    });
}

}  // namespace qv
