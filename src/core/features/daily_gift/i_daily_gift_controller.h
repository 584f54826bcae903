#pragma once

#include "engine/base/signal.h"

namespace qv {

class IDailyGiftController {
public:
    virtual ~IDailyGiftController() = default;

    // One-shot: raised when the next daily gift dialog has closed, and then emptied.
    Signal<> OnHideComplete;

    // On the home screen, opens the dialog if a gift is due. False when nothing opens.
    virtual bool TryShow() = 0;
};

}  // namespace qv
