#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "platform/fault_switch.h"
#include "platform/log_file.h"

namespace qv {

class Platform;

// The cloud backend: an anonymous user, remote values and a crash reporter. The values come from the file
// that --remote-config names. That file is local, so only signing in needs the network. The user and the
// active values are kept under cloud/.
class CloudBackend {
public:
    explicit CloudBackend(Platform& platform);

    void CheckAvailability(std::function<void(bool isAvailable)> onDone);

    // The outcome shows only as OnAuthStateChanged.
    void SignInAnonymously();

    // Raises OnAuthStateChanged soon, so that a new listener learns of a user from an earlier run.
    void AnnounceUser();
    const std::optional<std::string>& UserId() const { return _userId; }

    // The file is read anew at every fetch. When it cannot be read, a fetch younger than `cacheSeconds`
    // stands in for this one.
    void FetchRemoteValues(std::int64_t cacheSeconds, std::function<void(bool isFetched)> onDone);
    void ActivateRemoteValues(Action onDone);

    // The active value; empty for a key that has none.
    std::string RemoteValue(std::string_view key) const;

    // Adds a line to logs/crash_reporter.log. Safe from any thread, and logs nothing itself.
    void ReportLine(std::string_view line);

    Signal<> OnAuthStateChanged;

    FaultSwitch availability;
    FaultSwitch signIn;
    FaultSwitch fetch;

private:
    using Values = std::map<std::string, std::string>;

    bool Download();

    Platform& _platform;
    std::optional<std::string> _userId;
    Values _active;
    std::optional<Values> _fetched;
    std::optional<std::int64_t> _fetchedAt;  // Unix seconds
    std::mutex _crashLogMutex;
    LogFile _crashLog;
};

}  // namespace qv
