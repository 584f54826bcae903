/*
 * Owns the device services and hands them out by reference. The constructor builds them in one
 * Facilities object, and the getters return its members, so those references are good only as long
 * as the platform lives. Further facilities can be added under a key and are found again by it.
 * One platform at a time can be reached through Current.
 */
#include "platform/platform.h"

#include "engine/audio/audio_mixer.h"
#include "engine/loop/engine.h"
#include "platform/data_files.h"
#include "platform/device.h"
#include "platform/disk_space.h"
#include "platform/haptics.h"
#include "platform/http/http_client.h"
#include "platform/journal.h"
#include "platform/key_value_store.h"
#include "platform/native_alert.h"
#include "platform/reachability.h"
#include "platform/resources.h"
#include "platform/url_opener.h"

namespace qv {

namespace {

Platform* current = nullptr;

}  // namespace

// Each is made after those that it uses.
struct Platform::Facilities {
    // Runs before the members are destroyed, so added facilities can still use the built-in ones.
    // They go last to first, an order that the vector itself does not promise.
    ~Facilities() {
        while (!added.empty()) added.pop_back();
    }

    // Refers to the platform's own options, so they must be set before this object is made.
    const PlatformOptions& options;
    Engine& engine;
    // Members are made in the order they are declared and destroyed in reverse. Moving one above
    // something it takes as an argument would hand it an object that does not exist yet.
    DataFiles files{options.dataFolder};
    Journal journal{options.keepsJournal};
    Device device{options, files};
    DiskSpace diskSpace{options.dataFolder};
    Resources resources{engine.AssetFolder()};
    KeyValueStore keyValueStore{files, engine.OnCheckpoint};
    Reachability reachability{options.serverUrl};
    Haptics haptics{journal, files};
    UrlOpener urlOpener{journal, resources, options.hasWindow};
    NativeAlert nativeAlert{journal, options.hasWindow};
    HttpClient http{engine, reachability, journal};
    // A shared pointer to void still destroys the facility as the type it was created with.
    std::vector<std::pair<const void*, std::shared_ptr<void>>> added;
};

Platform::Platform(PlatformOptions options) : _options(std::move(options)) {
    // Checked before anything is built, so a second platform leaves the first untouched.
    if (current) throw std::logic_error("a platform is already running");
    Engine& engine = Engine::Current();
    _facilities = std::make_unique<Facilities>(_options, engine);
    engine.Audio().onClipPlayed = [this](const std::string& clip, const AudioSettings& settings) {
        GetJournal().Add(Journal::kSounds, clip,
                         {{"volume", settings.volume}, {"pitch", settings.pitch}, {"loop", settings.loop}});
    };
    // Set last: if a facility throws, no platform is registered. While the facilities are being
    // built, Current therefore throws.
    current = this;
}

Platform::~Platform() {
    // Current still answers during this, but the pointer is emptied before the facilities are
    // destroyed, so their destructors must not use the getters.
    _facilities.reset();
    current = nullptr;
}

Platform& Platform::Current() {
    if (!current) throw std::logic_error("no platform is running");
    return *current;
}

// Compares keys by address, so callers must pass the same object each time. The result is null if
// nothing was added under the key, and the platform keeps ownership.
void* Platform::FindFacility(const void* key) const {
    for (const auto& [known, facility] : _facilities->added) {
        if (known == key) return facility.get();
    }
    return nullptr;
}

void Platform::AddFacility(const void* key, std::shared_ptr<void> facility) {
    // Duplicates are not checked; of two facilities under one key, FindFacility returns the first.
    _facilities->added.emplace_back(key, std::move(facility));
}

DataFiles& Platform::GetDataFiles() {
    return _facilities->files;
}

Device& Platform::GetDevice() {
    return _facilities->device;
}

DiskSpace& Platform::GetDiskSpace() {
    return _facilities->diskSpace;
}

Haptics& Platform::GetHaptics() {
    return _facilities->haptics;
}

HttpClient& Platform::GetHttp() {
    return _facilities->http;
}

Journal& Platform::GetJournal() {
    return _facilities->journal;
}

KeyValueStore& Platform::GetKeyValueStore() {
    return _facilities->keyValueStore;
}

NativeAlert& Platform::GetNativeAlert() {
    return _facilities->nativeAlert;
}

Reachability& Platform::GetReachability() {
    return _facilities->reachability;
}

Resources& Platform::GetResources() {
    return _facilities->resources;
}

UrlOpener& Platform::GetUrlOpener() {
    return _facilities->urlOpener;
}

}  // namespace qv
