#pragma once

#include "engine/render/bitmap.h"

namespace qv {

// The running engine's last frame, at its window size, for hosts without a window. It needs no display;
// the first call of a run starts the renderer.
//
//     SavePng(TakeScreenshot(), "home.png");
Bitmap TakeScreenshot();

}  // namespace qv
