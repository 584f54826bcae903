#pragma once

#include <memory>

#include "platform/platform_options.h"

namespace qv {

class DataFiles;
class Device;
class DiskSpace;
class Haptics;
class HttpClient;
class Journal;
class KeyValueStore;
class NativeAlert;
class Reachability;
class Resources;
class UrlOpener;

// The phone as the game sees it. There is one at a time. It is made after the engine and destroyed
// after it too, because the scene's last hooks still save: so no facility may use the engine in its
// destructor. Facilities are for the main thread unless they say otherwise.
class Platform {
public:
    // Raises if the data folder cannot be written or another instance is using it.
    explicit Platform(PlatformOptions options);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    static Platform& Current();

    const PlatformOptions& Options() const { return _options; }
    bool IsTestMode() const { return _options.isTestMode; }
    const std::string& ServerUrl() const { return _options.serverUrl; }

    // Read and write its files through GetDataFiles.
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }

    DataFiles& GetDataFiles();
    Device& GetDevice();
    DiskSpace& GetDiskSpace();
    Haptics& GetHaptics();
    HttpClient& GetHttp();
    Journal& GetJournal();
    KeyValueStore& GetKeyValueStore();
    NativeAlert& GetNativeAlert();
    Reachability& GetReachability();
    Resources& GetResources();
    UrlOpener& GetUrlOpener();

    // A facility that needs no place above: the one T of this platform, made on first use from the
    // platform, `explicit T(Platform&)`, and destroyed before those it was made after.
    template <class T>
    T& Get() {
        static constexpr char kKey = 0;
        if (void* known = FindFacility(&kKey)) return *static_cast<T*>(known);
        const auto made = std::make_shared<T>(*this);
        AddFacility(&kKey, made);
        return *made;
    }

private:
    struct Facilities;

    void* FindFacility(const void* key) const;
    void AddFacility(const void* key, std::shared_ptr<void> facility);

    PlatformOptions _options;
    std::unique_ptr<Facilities> _facilities;
};

}  // namespace qv
