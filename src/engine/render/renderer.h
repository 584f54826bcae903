#pragma once

#include <map>
#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace qv {

class Stage;

// Turns a stage's draw list into pixels, with OpenGL where there is any and in software otherwise.
class Renderer {
public:
    explicit Renderer(SDL_Window* window);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    PixelSize OutputSize() const;

    // Sets workers decoding the list's new textures, and tells whether it can be drawn without waiting.
    bool Prepare(const DrawList& list);

    void Present(const Stage& stage);
    // Shows one colour over the whole window.
    void Fill(Color colour);
    Bitmap Capture(const Stage& stage);

    // After the graphics device was reset.
    void ForgetTextures() { _uploads.clear(); }

private:
    using Handle = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    struct Upload {
        Handle texture;
        bool isHalf = false;
    };

    void Draw(const Stage& stage);
    SDL_Texture* Uploaded(const std::shared_ptr<Texture>& texture);
    Handle CreateTexture(PixelSize size, int access);
    bool IsCurrent(const std::shared_ptr<Texture>& texture) const;

    SDL_Renderer* _renderer;
    std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> _uploads;
};

}  // namespace qv
