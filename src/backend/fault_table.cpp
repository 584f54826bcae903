/*
 * Keeps faults by path and looks them up from the narrowest path to the widest. Set wakes the
 * threads that Await holds, and they look their path up again. Find takes no lock, so its callers
 * must hold the mutex.
 */
#include "backend/fault_table.h"

namespace qv::backend {
namespace {

constexpr std::chrono::milliseconds kAbandonCheckInterval(100);

// "/leaderboard/global?count=50" gives "leaderboard/global".
std::string_view Bare(std::string_view path) {
    path = path.substr(0, path.find('?'));
    if (path.starts_with('/')) path.remove_prefix(1);
    if (path.ends_with('/')) path.remove_suffix(1);
    return path;
}

}  // namespace

void FaultTable::Set(Fault fault, std::string_view path) {
    const std::scoped_lock lock(_mutex);
    // Find prefers narrower paths, so a fault for the whole server must first drop them.
    if (Bare(path).empty()) _faults.clear();
    _faults.insert_or_assign(std::string(Bare(path)), fault);
    _changed.notify_all();
}

Fault FaultTable::For(std::string_view path) const {
    const std::scoped_lock lock(_mutex);
    return Find(path);
}

Fault FaultTable::Await(std::string_view path, const std::function<bool()>& isAbandoned) {
    std::unique_lock lock(_mutex);
    while (Find(path).kind == Fault::Kind::Stall) {
        // A client that leaves notifies nobody, hence the timed wait.
        _changed.wait_for(lock, kAbandonCheckInterval);
        if (isAbandoned()) return {Fault::Kind::Down};
    }
    return Find(path);
}

// For "leaderboard/global" this tries that, then "leaderboard", then the empty path.
Fault FaultTable::Find(std::string_view path) const {
    path = Bare(path);
    while (true) {
        if (const auto found = _faults.find(path); found != _faults.end()) return found->second;
        if (path.empty()) return {};
        const std::size_t slash = path.rfind('/');
        path = path.substr(0, slash == std::string_view::npos ? 0 : slash);
    }
}

}  // namespace qv::backend
