#pragma once

#include "engine/routine/task.h"

namespace qv {

class RemoteConfigComponent;

// Reads the shipped settings, fetches the remote values and hands each to its configuration; when the
// routine ends they are all in force. A shipped file that cannot be read raises an error that names it, but
// a feature's own only switches that feature off. A value that cannot be applied is logged and skipped.
// Without the cloud backend there are no values.
Routine ApplyRemoteValues(RemoteConfigComponent* remote);

}  // namespace qv
