/*
 * Plays the cloud backend out of local files. Remote values take two steps: a fetch puts them into
 * _fetched, and activation moves them to _active, which RemoteValue reads, and saves them. Signing
 * in makes a user id once and saves it for later runs. Fault switches decide how availability,
 * signing in and fetching turn out, each on its own.
 */
#include "platform/cloud/cloud_backend.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "platform/platform.h"
#include "platform/reachability.h"
#include "platform/remote_config_file.h"
#include "platform/state_file.h"

namespace qv {

namespace {

constexpr std::string_view kUserFile = "cloud/user.json";
constexpr std::string_view kValuesFile = "cloud/remote_values.json";

std::int64_t UnixSeconds() {
    return Engine::Current().GetClock().UnixMillis() / 1000;
}

}  // namespace

CloudBackend::CloudBackend(Platform& platform)
    : _platform(platform), _crashLog(platform.GetDataFiles(), "logs/crash_reporter.log") {
    nlohmann::json user = ReadStateFile(platform.GetDataFiles(), kUserFile);
    // A missing name reads as null, so a file without a user leaves _userId unset.
    if (user["id"].is_string()) _userId = user["id"].get<std::string>();
    nlohmann::json values = ReadStateFile(platform.GetDataFiles(), kValuesFile);
    _active = TextsOf(values["active"]);
    // Restored so that the age of the last fetch still counts after a restart.
    if (values["fetchedAt"].is_number_integer()) _fetchedAt = values["fetchedAt"].get<std::int64_t>();
}

void CloudBackend::CheckAvailability(std::function<void(bool)> onDone) {
    availability.Complete(std::move(onDone));
}

void CloudBackend::SignInAnonymously() {
    signIn.Complete([this](bool isWorking) {
        // With a user already there nothing is raised; AnnounceUser is the way to tell a listener
        // of that one.
        if (!isWorking || _userId || !_platform.GetReachability().IsReachable()) return;
        _userId = NewInstallationId();
        WriteStateFile(_platform.GetDataFiles(), kUserFile, {{"id", *_userId}});
        OnAuthStateChanged.Invoke();
    });
}

void CloudBackend::AnnounceUser() {
    Engine::Current().PostToNextUpdate([this] { OnAuthStateChanged.Invoke(); });
}

void CloudBackend::FetchRemoteValues(std::int64_t cacheSeconds, std::function<void(bool)> onDone) {
    fetch.Complete([this, cacheSeconds, onDone = std::move(onDone)](bool isWorking) {
        const std::int64_t now = UnixSeconds();
        // At 1000 with 600 seconds of cache, a fetch at 401 counts and one at 400 does not. One
        // from the future, after the clock was set back, does not count either, and a cache of 0
        // never does.
        const bool isCached = _fetchedAt && *_fetchedAt <= now && *_fetchedAt > now - cacheSeconds;
        // A failing switch gives false without reading the file. When only the cache counts, no
        // values are replaced.
        onDone(isWorking && (Download() || isCached));
    });
}

bool CloudBackend::Download() {
    try {
        _fetched = ReadRemoteConfigFile(_platform.Options().remoteConfigFile);
    } catch (const std::exception& error) {
        log::Warning("CloudBackend | {}", error.what());
        // The values and the time of an earlier fetch stay as they were.
        return false;
    }
    _fetchedAt = UnixSeconds();
    return true;
}

void CloudBackend::ActivateRemoteValues(Action onDone) {
    Engine::Current().PostToNextUpdate([this, onDone = std::move(onDone)] {
        if (_fetched) {
            // Emptied as it is taken, so activating again without a new fetch writes nothing.
            // Download sets the values and the time together, so _fetchedAt is set here.
            _active = *std::exchange(_fetched, std::nullopt);
            WriteStateFile(_platform.GetDataFiles(), kValuesFile,
                           {{"fetchedAt", *_fetchedAt}, {"active", _active}});
        }
        // Called even if there was nothing new to activate.
        Call(onDone);
    });
}

std::string CloudBackend::RemoteValue(std::string_view key) const {
    const auto found = _active.find(std::string(key));
    return found == _active.end() ? std::string() : found->second;
}

void CloudBackend::ReportLine(std::string_view line) {
    const std::scoped_lock lock(_crashLogMutex);
    _crashLog.Append(line);
}

}  // namespace qv
