#pragma once

#include <optional>

#include "core/levels/level_progress.h"
#include "engine/base/object.h"

namespace qv {

// The screen between levels. Every call is ignored while it is coming or going. There is no task once
// the last level is finished.
class IHomeScreenComponent {
public:
    virtual ~IHomeScreenComponent() = default;

    // Complete at once, behind the splash screen; its pop-ups begin after `activationDelay` seconds.
    virtual void ShowOnLaunch(std::optional<ConcreteCrossword> task, float activationDelay) = 0;
    virtual void Show(std::optional<ConcreteCrossword> task) = 0;

    // Fades out and raises "GAME_SHOW_LEVEL_REQUEST".
    virtual void Hide(Action callback = nullptr) = 0;
};

}  // namespace qv
