/*
 * Draws the running engine's stage with a renderer of its own, attached to a hidden window, and
 * returns the pixels.
 */
#include "engine/render/screenshot.h"

#include <SDL.h>
#include <fmt/format.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/loop/app_local.h"
#include "engine/loop/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/video_system.h"

namespace qv {

namespace {

SDL_Window* OpenHiddenWindow() {
    // The 16 by 16 size does not limit the picture, because Capture draws into a texture of the
    // stage's window size.
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    if (!window) throw std::runtime_error(fmt::format("cannot draw off the screen: {}", SDL_GetError()));
    return window;
}

// The order of the members matters: the window needs video and the renderer needs the window, and
// they are destroyed in reverse.
struct Offscreen {
    VideoSystem video{VideoSystem::Output::Offscreen};
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{OpenHiddenWindow(), SDL_DestroyWindow};
    Renderer renderer{window.get()};
};

}  // namespace

Bitmap TakeScreenshot() {
#if __has_feature(address_sanitizer)
    // The OpenGL driver is unloaded without freeing its tables, and a suppression cannot name it then.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    return AppLocal<Offscreen>().renderer.Capture(Engine::Current().GetStage());
}

}  // namespace qv
