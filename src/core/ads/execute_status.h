#pragma once

namespace qv {

// How far something that takes time has got.
enum class ExecuteStatus {
    Undefined = 0,
    Running = 1,
    Succeeded = 2,
    Failed = 3,
    Canceled = 4,
    Completed = 5
};

}  // namespace qv
