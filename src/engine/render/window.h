#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/video_system.h"

struct SDL_Window;
union SDL_Event;

namespace qv {

class Engine;
class Renderer;

struct WindowOptions {
    std::string title;
    std::optional<Vec2> size;  // by default a portrait window that fits the display
    std::filesystem::path icon;
    // What the window shows from the moment it opens until the first frame's pictures are ready to draw.
    Color openingColour = Color::Black();
};

// The desktop host: shows an engine's stage, feeds it input and paces its frames.
class Window {
public:
    // Raises an error, worded for the player, when there is no display.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // In pixels, for EngineOptions::windowSize.
    Vec2 Size() const;

    // Shows the window, and runs frames until the window is closed or the engine asks to quit.
    void Run(Engine& engine);

private:
    void HandleEvent(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(const SDL_Event& event, Engine& engine);
    void Present(Engine& engine);
    double FramePeriod(const Engine& engine) const;
    Vec2 ToPixels(int x, int y) const;

    VideoSystem _video{VideoSystem::Output::Display};
    Color _openingColour;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<Renderer> _renderer;
    std::optional<long> _shownRevision;  // none when the window must be drawn again in any case
    DrawList _shown;
    Vec2 _shownSize;
};

}  // namespace qv
