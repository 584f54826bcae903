#pragma once

#include "engine/routine/routine.h"

namespace qv {

// The main scene's screen switcher, reached through IMainSceneContext. After the first screen it is
// driven by events: kGameShowLevelRequest, kGameShowHomeRequest and kMinigameShowLevelRequest.
class ILauncherComponent {
public:
    virtual ~ILauncherComponent() = default;

    // Opens the first screen: the very first level for a new player, otherwise home. When it ends the
    // splash screen can go.
    virtual Routine WaitInitialLaunch() = 0;
};

}  // namespace qv
