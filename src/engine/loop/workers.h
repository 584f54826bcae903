#pragma once

#include <memory>

#include "engine/base/object.h"

namespace qv {

class MainQueue;

// A pool of threads. Jobs start in the order given, so a pool of one runs them one after another.
// Destroying the pool finishes the jobs that it has accepted.
class Workers {
public:
    Workers(MainQueue& mainQueue, int threadCount);
    ~Workers();

    // `job` runs on a worker and may touch only what it captured by value. `onDone` then runs on the
    // main thread, also after an error in the job, which is logged.
    void Run(Action job, Action onDone = nullptr);

private:
    struct Pool;
    MainQueue& _mainQueue;
    std::unique_ptr<Pool> _pool;
};

}  // namespace qv
