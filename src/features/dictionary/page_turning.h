#pragma once

#include "core/input/i_input_manager.h"
#include "engine/canvas/scroll_view.h"

namespace qv::dictionary {

// The touch screen's swipes; null on a device without one.
Signal<const SwipeData&>* Swipes();

// Brings the view's new text in from the right when going forward, and from the left when going back.
void SlidePageIn(ScrollView& page, bool isForward);

}  // namespace qv::dictionary
