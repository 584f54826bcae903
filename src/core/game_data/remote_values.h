#pragma once

#include "engine/routine/task.h"

namespace qv {

class RemoteConfigComponent;

// Fetches the remote values and hands each to its configuration; when the routine ends they are all in
// force. A value that cannot be applied is logged and skipped. Without the cloud backend it does nothing.
Routine ApplyRemoteValues(RemoteConfigComponent* remote);

}  // namespace qv
