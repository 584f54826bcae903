/*
 * Opens a desktop window, drives the engine frame by frame and draws what has changed. Run makes
 * one frame before the renderer exists, so that picture decoding overlaps with the start of the
 * graphics driver, and then loops: events, quit and pause checks, window size, engine frame,
 * drawing, sleep. The last drawn list, size and revision are kept so that Present can skip a frame
 * that would look the same. Event handlers clear the revision when the window has to be drawn
 * again regardless.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/base/log.h"
#include "engine/canvas/stage.h"
#include "engine/loop/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace qv {

namespace {

constexpr int kUnknownDisplayRate = 60;
constexpr float kShareOfDisplay = 0.9f;
constexpr PixelSize kSmallestSize{180, 240};

// SDL polls while it waits on some desktops, so a hidden window sleeps between looks instead.
constexpr std::chrono::milliseconds kPausedNap{100};

Vec2 DefaultSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Stage::kReferenceSize / 2;
    // The tighter side decides. A fit of 0.8 gives 0.8 * 0.9 * 120 = 86.4, which is cut to 86 /
    // 120, or about 0.717 of the reference size; the window never starts larger than the
    // reference.
    const float fit = std::min(usable.w / Stage::kReferenceSize.x, usable.h / Stage::kReferenceSize.y);
    // In steps that keep both sides whole.
    return Stage::kReferenceSize * std::min(std::floor(fit * kShareOfDisplay * 120) / 120, 1.0f);
}

SDL_Window* Open(const WindowOptions& options) {
    const Vec2 size = options.size ? *options.size : DefaultSize();
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    return window;
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    // Keys that trigger something ignore the repeats sent while they are held down; the editing
    // and arrow keys below let them through.
    const auto once = [&](Key key) { return event.repeat ? std::nullopt : std::optional(key); };
    // By its place, whatever the layout prints on it.
    if (event.keysym.scancode == SDL_SCANCODE_GRAVE) return once(Key::Console);
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return once(Key::Back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return once(Key::Enter);
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return std::nullopt;
    }
}

// Compares what would be drawn, in order, and not how it came about: the same vertices in another
// order count as different. Textures are compared by identity, not by their pixels.
bool LookAlike(const DrawList& first, const DrawList& second) {
    const auto vertex = [](const Vertex& v) { return std::tie(v.position, v.r, v.g, v.b, v.a, v.uv); };
    const auto batch = [](const DrawList::Batch& b) { return std::tie(b.texture, b.blend, b.indexCount); };
    return std::ranges::equal(first.vertices, second.vertices, {}, vertex, vertex) &&
           std::ranges::equal(first.batches, second.batches, {}, batch, batch) &&
           first.indices == second.indices;
}

}  // namespace

// The video system is declared before the window, so SDL is running when Open is called and is
// shut down only after the renderer and the window are gone. Keep that order of members.
Window::Window(const WindowOptions& options)
    : _openingColour(options.openingColour), _window(Open(options), SDL_DestroyWindow) {
    SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.width, kSmallestSize.height);
    // An icon that cannot be loaded is passed over. SDL copies the surface, so it can be freed at
    // once.
    if (SDL_Surface* icon = options.icon.empty() ? nullptr : IMG_Load(options.icon.c_str())) {
        SDL_SetWindowIcon(_window.get(), icon);
        SDL_FreeSurface(icon);
    }
}

// Defined here because the header only declares Renderer, and destroying it needs the whole type.
Window::~Window() = default;

Vec2 Window::Size() const {
    PixelSize size;
    if (_renderer) {
        size = _renderer->OutputSize();
    } else {
        SDL_GetWindowSizeInPixels(_window.get(), &size.width, &size.height);
    }
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void Window::Run(Engine& engine) {
    using Steady = std::chrono::steady_clock;
    Texture::DecodeEagerly();
    Texture::ShowPicturesAt(engine.GetStage().PixelsPerUnit());
    // The first frame's pictures are decoded while the graphics driver starts, which takes as long.
    engine.RunFrame();
    // Textures made before eager decoding was switched on have not begun yet. For those already
    // under way at the right size this does nothing.
    for (const DrawList::Batch& batch : engine.GetStage().GetDrawList().batches) {
        if (batch.texture) batch.texture->Prepare();
    }
    _renderer = std::make_unique<Renderer>(_window.get());
    SDL_ShowWindow(_window.get());
    // The first pictures take the graphics driver a while to take in, and an empty window would show
    // black or whatever was behind it.
    _renderer->Fill(_openingColour);

    auto nextFrame = Steady::now();
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, engine);
        if (engine.IsQuitRequested()) return;
        // Tested after the events and the quit request, so a minimized window can still be
        // restored or closed. The stage stands still meanwhile.
        if (engine.IsPaused()) {
            std::this_thread::sleep_for(kPausedNap);
            continue;
        }
        // The size is compared on each turn instead of waiting for a resize event, and before the
        // frame runs, so that the frame is laid out for the size it is drawn at.
        if (Size() != engine.GetStage().WindowSize()) {
            engine.GetStage().SetWindowSize(Size());
            Texture::ShowPicturesAt(engine.GetStage().PixelsPerUnit());
        }
        engine.RunFrame();
        Present(engine);

        // A late frame is not made up for.
        const std::chrono::duration<double> period(FramePeriod(engine));
        // With a period of 16 ms and a frame due at 100, one that is done at 105 sleeps until 116.
        // One that is done at 130 goes on at once, and the next is counted from 130, so neither a
        // slow frame nor a long pause is followed by a burst.
        nextFrame = std::max(nextFrame + duration_cast<Steady::duration>(period), Steady::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::Present(Engine& engine) {
    const Stage& stage = engine.GetStage();
    // While a new picture is being decoded the game runs on behind the last frame.
    if (_shownRevision == stage.DrawRevision() || !_renderer->Prepare(stage.GetDrawList())) return;
    // Much that changes in a scene does not show, such as a shine that is waiting for its next pass.
    if (!_shownRevision || _shownSize != stage.WindowSize() || !LookAlike(_shown, stage.GetDrawList())) {
        _renderer->Present(stage);
        _shown = stage.GetDrawList();
        _shownSize = stage.WindowSize();
    }
    // Also noted when the drawing was skipped, so the same lists are not compared again. It is not
    // reached while pictures are still decoding, so the next turn tries again.
    _shownRevision = stage.DrawRevision();
}

double Window::FramePeriod(const Engine& engine) const {
    // Starts zeroed, so when the query fails the rate reads as 0 and the fallback applies. On a 60
    // Hz display a wish of 240 gives 1/60 s, a wish of 30 gives 1/30 s, and 0 follows the display.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    const int displayRate = mode.refresh_rate > 0 ? mode.refresh_rate : kUnknownDisplayRate;
    const int wish = engine.TargetFrameRate();
    return 1.0 / (wish > 0 ? std::min(wish, displayRate) : displayRate);
}

Vec2 Window::ToPixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    // SDL reports the pointer in window units, which differ from pixels on dense displays: at 800
    // units for 1600 pixels, x = 100 becomes 200.
    return Size() * Vec2{static_cast<float>(x) / width, static_cast<float>(y) / height};
}

void Window::HandleEvent(const SDL_Event& event, Engine& engine) {
    Input& input = engine.GetStage().GetInput();
    switch (event.type) {
        case SDL_QUIT:
            return engine.Quit();
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event, engine);
        case SDL_MOUSEMOTION:
            return input.PointerMove(ToPixels(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.PointerDown(ToPixels(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.PointerUp(ToPixels(event.button.x, event.button.y));
            return;
        case SDL_MOUSEWHEEL:
            return input.Wheel(ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key)) input.KeyDown(*key);
            return;
        case SDL_TEXTINPUT:
            return input.TypeText(event.text.text);
        case SDL_RENDER_DEVICE_RESET:
            // The textures on the device are lost, so they are forgotten first; clearing the
            // revision then makes Present draw even if the stage has not changed.
            _renderer->ForgetTextures();
            return _shownRevision.reset();
        default:
            return;
    }
}

void Window::HandleWindowEvent(const SDL_Event& event, Engine& engine) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // A minimized window may come back by any of these events, and its old contents cannot
            // be relied on.
            engine.SetPaused(false);
            return _shownRevision.reset();
        case SDL_WINDOWEVENT_EXPOSED:
            return _shownRevision.reset();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return engine.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return engine.SetFocused(false);
        default:
            return;
    }
}

}  // namespace qv
