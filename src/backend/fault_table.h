#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "backend/fault.h"

namespace qv::backend {

// The faults in force, by path. Safe on any thread.
class FaultTable {
public:
    void Set(Fault fault, std::string_view path);
    Fault For(std::string_view path) const;

    // Waits out a stall and gives the fault that then applies: Down if the client left meanwhile.
    Fault Await(std::string_view path, const std::function<bool()>& isAbandoned);

private:
    Fault Find(std::string_view path) const;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::string, Fault, std::less<>> _faults;
};

}  // namespace qv::backend
