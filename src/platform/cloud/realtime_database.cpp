/*
 * Keeps a tree of JSON values in two layers: what has been sent, which is saved in the tree file,
 * and the unsent writes, kept as a patch over it. Read answers from both layers together.
 * UpdateChildren adds to the patch, lets Synchronize try to send it, and then compares the tree
 * before and after to tell the listeners. Synchronize folds the patch into the sent tree when
 * there is a connection, and otherwise saves it if persistence is on.
 */
#include "platform/cloud/realtime_database.h"

#include <sstream>

#include "platform/data_files.h"
#include "platform/platform.h"
#include "platform/reachability.h"
#include "platform/state_file.h"

namespace qv {

using nlohmann::json;

namespace {

constexpr std::string_view kTreeFile = "cloud/database.json";
constexpr std::string_view kUnsentFile = "cloud/database_unsent.json";
constexpr const char* kUnavailable = "the database is unavailable";

// Makes the objects on the way, in place of anything else that is there.
json& ObjectAt(json& root, const std::string& path) {
    // "prod/score" steps from the root to "prod" and then to "score"; an empty path gives the root
    // itself.
    json* node = &root;
    std::istringstream names(path);
    for (std::string name; std::getline(names, name, '/');) {
        node = &(*node)[name];
        if (!node->is_object()) *node = json::object();
    }
    return *node;
}

}  // namespace

struct RealtimeDatabase::State {
    // The sent tree under the unsent writes.
    json Known() const {
        // Works on a copy and merges objects field by field: {"a":1,"b":2} under {"b":5} gives
        // {"a":1,"b":5}.
        json known = sent;
        known.merge_patch(unsent);
        return known;
    }

    json sent;
    json unsent;
    std::map<std::string, Signal<const ChildEvent&>> listeners;
};

RealtimeDatabase::RealtimeDatabase(Platform& platform)
    : _platform(platform), _state(std::make_unique<State>()) {
    _state->sent = ReadStateFile(platform.GetDataFiles(), kTreeFile);
    // Writes left by an earlier run show in reads at once. They are sent by the next GoOnline or
    // update, as only those two call Synchronize.
    _state->unsent = ReadStateFile(platform.GetDataFiles(), kUnsentFile);
}

RealtimeDatabase::~RealtimeDatabase() = default;

void RealtimeDatabase::GoOnline() {
    _isOnline = true;
    Synchronize();
}

void RealtimeDatabase::Read(std::string path, std::function<void(Snapshot)> onDone) {
    fault.Complete([this, path = std::move(path), onDone = std::move(onDone)](bool isWorking) {
        if (!isWorking) return Call(onDone, Snapshot{.error = kUnavailable});
        // ObjectAt adds what is missing, so it is given a copy. An unknown path thus reads as no
        // children and no error, and the tree stays as it was.
        json known = _state->Known();
        Snapshot snapshot;
        for (const auto& [key, value] : ObjectAt(known, path).items())
            snapshot.children.push_back({key, value.dump()});
        Call(onDone, std::move(snapshot));
    });
}

void RealtimeDatabase::UpdateChildren(std::string path, Child fields,
                                      std::function<void(std::string)> onDone) {
    fault.Complete([this, path = std::move(path), fields = std::move(fields),
                    onDone = std::move(onDone)](bool isWorking) {
        // With exceptions off, text that is not JSON gives a discarded value, which fails the
        // object check below.
        const json values = json::parse(fields.json, nullptr, false);
        if (!isWorking) return Call(onDone, kUnavailable);
        if (!values.is_object() || fields.key.empty()) return Call(onDone, "the update is malformed");

        // Taken before the write, as it is the only record of what the child was.
        json before = _state->Known();
        json& unsent = ObjectAt(_state->unsent, path)[fields.key];
        // Updates of one child add up: {"a":1} and then {"b":2} wait as {"a":1,"b":2}.
        unsent.merge_patch(values);
        Synchronize();

        json after = _state->Known();
        // A child that was not there reads as null, which marks it as added. If {"best":5} becomes
        // {"best":9}, listeners get a change; writing 9 again tells them nothing.
        const json& old = ObjectAt(before, path)[fields.key];
        const json& current = ObjectAt(after, path)[fields.key];
        if (current != old)
            OnChildEvent(path).Invoke({.child = {fields.key, current.dump()}, .isAdded = old.is_null()});
        Call(onDone, "");
    });
}

Signal<const RealtimeDatabase::ChildEvent&>& RealtimeDatabase::OnChildEvent(const std::string& path) {
    // Made at the first request. A map's entries stay in place when others are added, so the
    // reference remains good.
    return _state->listeners[path];
}

void RealtimeDatabase::Synchronize() {
    if (_state->unsent.empty()) return;
    DataFiles& files = _platform.GetDataFiles();
    const bool isConnected = _isOnline && _platform.GetReachability().IsReachable();
    // The file comes first: if it cannot be written, the layers stay as they are and the writes go
    // on waiting.
    if (isConnected && WriteStateFile(files, kTreeFile, _state->Known())) {
        _state->sent = _state->Known();
        _state->unsent = json::object();
        // Emptied even if persistence is off by now, or the next run would load writes that have
        // been sent.
        if (files.Exists(kUnsentFile)) WriteStateFile(files, kUnsentFile, _state->unsent);
    } else if (_isPersistent) {
        WriteStateFile(files, kUnsentFile, _state->unsent);
    }
}

}  // namespace qv
