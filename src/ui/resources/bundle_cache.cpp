/*
 * Keeps bundle versions as files named by their hash, so a file's name tells what its content must
 * be. Store checks the bytes against the hash before writing, and Open checks them again after
 * mapping, since a file may be damaged in between. Versions and RemoveLeftovers split the same
 * listing: names that parse as a hash are versions, the others are deleted.
 */
#include "ui/resources/bundle_cache.h"

#include <algorithm>

#include "engine/base/log.h"
#include "platform/data_files.h"
#include "ui/resources/mapped_file.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

// Keeps the folder inside bundles/: slashes are refused, and so is a leading dot, which rules out
// "..".
bool IsPlainName(std::string_view name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

}  // namespace

BundleCache::BundleCache(DataFiles& files, const std::string& bundleName)
    : _files(&files), _folder("bundles/" + bundleName) {
    if (!IsPlainName(bundleName)) throw std::invalid_argument("'" + bundleName + "' cannot name a bundle");
}

std::vector<ContentHash> BundleCache::Versions() const {
    std::vector<ContentHash> versions;
    for (const std::string& name : FileNames()) {
        if (const auto hash = ContentHash::Parse(name)) versions.push_back(*hash);
    }
    return versions;
}

bool BundleCache::Holds(const ContentHash& hash) const {
    return _files->Exists(FileOf(hash));
}

bool BundleCache::Store(const ContentHash& hash, std::string_view bytes) const {
    // The bundle opened here is only a test and is dropped at once, so a view without a keeper is
    // enough.
    if (ContentHash::Of(bytes) != hash || !AssetBundle::Open({.view = bytes})) {
        log::Warning("BundleCache | not the bundle that its manifest names | {}", FileOf(hash));
        return false;
    }
    return log::Catching("BundleCache.Store", [&] { _files->Write(FileOf(hash), bytes); });
}

std::optional<AssetBundle> BundleCache::Open(const ContentHash& hash) const {
    const auto map = [&] { return MapFile(_files->PathOf(FileOf(hash)), FileOf(hash)); };
    // This mapping is the one that the bundle keeps. If a second one cannot be made for the check,
    // the check reads through this one.
    const std::optional<AssetBytes> file = map();
    if (!file) return std::nullopt;
    // Through a mapping of its own, so that the pages read for the check do not stay in memory.
    const bool isWhole = ContentHash::Of(map().value_or(*file).view) == hash;
    std::optional<AssetBundle> bundle = isWhole ? AssetBundle::Open(*file) : std::nullopt;
    if (!bundle) {
        log::Warning("BundleCache | damaged bundle removed | {}", FileOf(hash));
        Remove(hash);
    }
    return bundle;
}

void BundleCache::Remove(const ContentHash& hash) const {
    Delete(FileOf(hash));
}

void BundleCache::RemoveAll() const {
    Delete(_folder);
}

void BundleCache::RemoveLeftovers() const {
    for (const std::string& name : FileNames()) {
        if (!ContentHash::Parse(name)) Delete(_folder + "/" + name);
    }
}

std::vector<std::string> BundleCache::FileNames() const {
    std::error_code ignored;
    std::vector<std::pair<fs::file_time_type, std::string>> dated;
    // With the error code, a folder that does not exist yet gives an empty walk instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(_files->PathOf(_folder), ignored)) {
        dated.emplace_back(entry.last_write_time(ignored), entry.path().filename());
    }
    // Pairs compare by time and then by name, so files with equal times still have a fixed order.
    std::ranges::sort(dated);

    std::vector<std::string> names;
    names.reserve(dated.size());
    for (auto& [time, name] : dated) names.push_back(std::move(name));
    return names;
}

void BundleCache::Delete(const std::string& name) const {
    log::Catching("BundleCache.Delete", [&] { _files->Delete(name); });
}

}  // namespace qv
