/*
 * Serves assets from three sources: cached bundles, built-in files mapped at once, and built-in
 * files mapped on a worker with a time limit. OnInit sets up one entry for each configured bundle
 * and then subscribes the updating to the end of start-up. A bundle is opened on a worker when an
 * asset is first wanted from it and is then kept in its entry. Routines hold pointers to these
 * entries while they wait, so the list must not grow or shrink after OnInit.
 */
#include "ui/resources/resource_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "ui/resources/mapped_file.h"

namespace qv {

namespace {

constexpr double kCataloguePollSeconds = 0.2;

// The first bundle that lists the asset, if it is cached.
auto* FindCachedBundle(auto& table, std::string_view assetName) {
    const auto found = std::ranges::find_if(
        table, [assetName](const auto& entry) { return entry.model.ContainsAsset(assetName); });
    // Only the first bundle that lists the asset counts: if that one is not cached, a later one
    // with the same asset is not tried.
    return found != table.end() && found->isCached ? &*found : nullptr;
}

std::optional<AssetBytes> MapResource(const Resources& resources, const std::string& file) {
    const auto path = resources.Find(file);
    return path ? MapFile(*path, file) : std::nullopt;
}

// The version that the server last named, or else the newest.
std::optional<AssetBundle> OpenCurrentVersion(const BundleCache& cache, const std::string& recordedHash) {
    const std::vector<ContentHash> versions = cache.Versions();
    if (versions.empty()) return std::nullopt;
    // An empty recordedHash matches no version, as a hash always has 32 digits, so the newest is
    // opened.
    const auto recorded = std::ranges::find(versions, recordedHash, &ContentHash::Text);
    return cache.Open(recorded == versions.end() ? versions.back() : *recorded);
}

}  // namespace

void ResourceManager::OnInit(IBootstrapController& controller) {
    // Has to come first: Metadata() dereferences the record of this version without a check, and
    // AddBundle calls it.
    if (_storage->AddNewResourceVersion(resourceConfig.version)) _storage.Save();
    for (const BundleModel& model : resourceConfig.bundlesManifests) {
        // Caught for each bundle by itself, so that a name which BundleCache refuses costs only
        // that bundle.
        log::Catching("ResourceManager", [&] { AddBundle(model); });
    }
    _resourceLocator = &Platform::Current().GetResources();
    controller.OnBootstrapCompleted.Add(this, &ResourceManager::TryUpdateRemoteAssets);
}

void ResourceManager::AddBundle(const BundleModel& model) {
    const BundleCache cache(Platform::Current().GetDataFiles(), model.bundleName);
    cache.RemoveLeftovers();

    const std::vector<ContentHash> versions = cache.Versions();
    const BundleMetadata* recorded = Metadata().Find(model.bundleName);
    // Stale versions go at start-up, before this manager has opened one. If A and B are stored and
    // B is recorded, A is removed. A single version stays even when its hash is not the recorded
    // one, so that there is something to serve.
    if (recorded && versions.size() > 1) {
        for (const ContentHash& version : versions) {
            if (version.Text() != recorded->hash) cache.Remove(version);
        }
    }
    _assetBundles.push_back({.model = model, .versions = cache, .isCached = !cache.Versions().empty()});
}

RemoteResourcesMetadata& ResourceManager::Metadata() const {
    return *_storage->Find(resourceConfig.version);
}

bool ResourceManager::IsAssetCached(std::string_view assetName) const {
    return FindCachedBundle(_assetBundles, assetName) != nullptr;
}

void ResourceManager::ClearCache() {
    // Tells an OpenAndLoad that is still waiting for its worker that its bundle belongs to the
    // cleared cache.
    ++_cacheClearings;
    for (AssetBundlesCache& entry : _assetBundles) {
        entry.bundle.reset();
        entry.versions.RemoveAll();
    }
}

// onDone may run before this returns, when the bundle is not cached or is already open; otherwise
// it runs later, from the routine.
void ResourceManager::LoadFromBundle(std::string assetName, BytesCallback onDone) {
    AssetBundlesCache* entry = FindCachedBundle(_assetBundles, assetName);
    if (!entry) return onDone(std::nullopt);
    if (entry->bundle) return onDone(entry->bundle->Find(assetName));
    StartRoutine(OpenAndLoad(entry, std::move(assetName), std::move(onDone)));
}

Routine ResourceManager::OpenAndLoad(AssetBundlesCache* entry, std::string assetName, BytesCallback onDone) {
    const int clearings = _cacheClearings;
    const BundleMetadata* recorded = Metadata().Find(entry->model.bundleName);
    // The worker gets copies of the cache and the hash, so it does not touch the entry or the
    // metadata.
    std::optional<AssetBundle> bundle =
        co_await RunOnWorker([cache = entry->versions, hash = recorded ? recorded->hash : ""] {
            return OpenCurrentVersion(cache, hash);
        });
    // Two loads may open the same bundle at once; the first to finish is kept and the other's is
    // dropped. A bundle opened before a ClearCache is dropped too. If opening failed, the entry
    // stays empty and the next load tries again.
    if (!entry->bundle && clearings == _cacheClearings) entry->bundle = std::move(bundle);
    onDone(entry->bundle ? entry->bundle->Find(assetName) : std::nullopt);
}

std::optional<AssetBytes> ResourceManager::LoadBuiltIn(const std::string& file) {
    return MapResource(Platform::Current().GetResources(), file);
}

void ResourceManager::LoadFromCatalogue(std::string file, BytesCallback onDone, Action onFail,
                                        float timeout) {
    if (!IsInitialized()) return Call(onFail);
    StartRoutine(PollCatalogue(std::move(file), std::move(onDone), std::move(onFail), timeout));
}

Routine ResourceManager::PollCatalogue(std::string file, BytesCallback onDone, Action onFail, float timeout) {
    // Shared with the worker's functions, because after a timeout they may still run when this
    // routine is gone.
    const auto bytes = std::make_shared<std::optional<AssetBytes>>();
    const auto isDone = std::make_shared<bool>(false);
    Engine::Current().GetWorkers().Run(
        [bytes, file, resources = _resourceLocator] { *bytes = MapResource(*resources, file); },
        [isDone] { *isDone = true; });

    for (int polls = 1; !*isDone; ++polls) {
        co_await WaitSeconds(kCataloguePollSeconds);
        // Time is counted in waits, not measured: a timeout of 1 fails after the fifth wait of 0.2
        // seconds. onFail is for running out of time; a file that is not found reaches onDone with
        // nothing.
        if (static_cast<float>(polls * kCataloguePollSeconds) >= timeout) co_return Call(onFail);
    }
    onDone(*bytes);
}

}  // namespace qv
