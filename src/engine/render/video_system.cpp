#include "engine/render/video_system.h"

#include <SDL.h>
#include <fmt/format.h>

namespace qv {

namespace {

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to choose, SDL would settle for an invisible window when there is no desktop.
std::string DisplayDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (IsSet("DISPLAY")) return "x11";
    throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

}  // namespace

VideoSystem::VideoSystem(Output output) {
    const bool isOffscreen = output == Output::Offscreen;
    const std::string drivers = isOffscreen ? "offscreen,dummy" : DisplayDrivers();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    // SDL turns an interrupt into a quit event, which only a window would ever read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("no display: {}", SDL_GetError()));
    }
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace qv
