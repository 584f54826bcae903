#pragma once

#include <memory>
#include <string>

#include "engine/base/signal.h"
#include "platform/fault_switch.h"

namespace qv {

class Platform;

// The cloud backend's tree of JSON values, kept in cloud/database.json. A path is names joined by slashes,
// such as "prod/score". Every answer comes on the main thread, in a later frame.
//
// Offline, reads give what the device knows, and writes wait on the device until the connection is back.
class RealtimeDatabase {
public:
    struct Child {
        std::string key;
        std::string json;
    };
    struct Snapshot {
        std::vector<Child> children;  // by key
        std::string error;            // empty on success
    };
    struct ChildEvent {
        Child child;
        bool isAdded = false;  // else changed
        std::string error;
    };

    explicit RealtimeDatabase(Platform& platform);
    ~RealtimeDatabase();

    // With it, the writes made offline outlast the run.
    void SetPersistenceEnabled(bool isEnabled) { _isPersistent = isEnabled; }

    void GoOnline();
    void GoOffline() { _isOnline = false; }
    bool IsOnline() const { return _isOnline; }

    void Read(std::string path, std::function<void(Snapshot)> onDone);

    // Sets the listed fields of one child of `path`, and leaves its other fields alone. It is done, with an
    // empty error, once the device has taken the write.
    void UpdateChildren(std::string path, Child fields, std::function<void(std::string error)> onDone);

    // Tells of later writes to the children of that path.
    Signal<const ChildEvent&>& OnChildEvent(const std::string& path);

    FaultSwitch fault;

private:
    struct State;

    void Synchronize();

    Platform& _platform;
    std::unique_ptr<State> _state;
    bool _isOnline = true;
    bool _isPersistent = false;
};

}  // namespace qv
