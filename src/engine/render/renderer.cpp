/*
 * Draws a stage's draw list through SDL, either to the window or into a bitmap. Present and
 * Capture both go through Draw, which moves the vertices into window space and makes one geometry
 * call per batch. Uploaded supplies each batch's SDL texture, creating or refreshing it on demand.
 * Uploads are kept in a map with weak keys, so the renderer does not keep a Texture alive; Draw
 * discards those whose Texture is gone. Calling Prepare ahead of Present lets the caller find out
 * whether the pictures are ready.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/canvas/stage.h"
#include "engine/render/texture.h"

namespace qv {

namespace {

// Reads SDL's last error, so call it before another SDL call can replace the message.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Write(SDL_Texture* target, int x, int y, const Bitmap& bitmap) {
    const SDL_Rect rect{x, y, bitmap.size.width, bitmap.size.height};
    SDL_UpdateTexture(target, &rect, bitmap.rgba.data(), 4 * rect.w);
}

std::vector<SDL_Vertex> ToWindowSpace(const Stage& stage, bool isSoftware) {
    // The software renderer cuts fractions off, which would open seams between slices.
    const auto place = [isSoftware](float pixels) { return isSoftware ? std::rint(pixels) : pixels; };
    // The canvas origin lies in the window's middle with y upwards, while SDL counts y downwards.
    // In an 800 by 600 window at scale 2, the point (10, 20) lands at (400 + 20, 300 - 40) = (420,
    // 260).
    const Vec2 middle = stage.WindowSize() / 2;
    const float scale = stage.PixelsPerUnit();
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(stage.GetDrawList().vertices.size());
    for (const Vertex& v : stage.GetDrawList().vertices) {
        // SDL refuses a whole call over one texture point that rounding has pushed outside.
        vertices.push_back({{place(middle.x + v.position.x * scale), place(middle.y - v.position.y * scale)},
                            {v.r, v.g, v.b, v.a},
                            {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)}});
    }
    return vertices;
}

}  // namespace

Renderer::Renderer(SDL_Window* window)
    : _renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    // Reached when no driver offers vertical sync or it fails to start.
    if (!_renderer) _renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) Fail("cannot start drawing");
}

Renderer::~Renderer() {
    // Must come first: SDL_DestroyRenderer frees the renderer's textures, and the handles would
    // then free them a second time.
    _uploads.clear();
    SDL_DestroyRenderer(_renderer);
}

PixelSize Renderer::OutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(_renderer, &size.width, &size.height);
    return size;
}

bool Renderer::Prepare(const DrawList& list) {
    bool isReady = true;
    for (const auto& batch : list.batches) {
        // There is no early return, so every texture that is not current is asked to prepare, even
        // after another was not ready. A batch without a texture needs nothing.
        if (batch.texture && !IsCurrent(batch.texture) && !batch.texture->Prepare()) isReady = false;
    }
    return isReady;
}

void Renderer::Present(const Stage& stage) {
    Draw(stage);
    SDL_RenderPresent(_renderer);
}

void Renderer::Fill(Color colour) {
    const auto channel = [](float value) {
        // Values outside 0 to 1 are clamped and the rest rounded: 0.5 gives 127.5, which becomes
        // 128.
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    SDL_SetRenderDrawColor(_renderer, channel(colour.r), channel(colour.g), channel(colour.b), 255);
    SDL_RenderClear(_renderer);
    SDL_RenderPresent(_renderer);
}

Bitmap Renderer::Capture(const Stage& stage) {
    const PixelSize size{static_cast<int>(stage.WindowSize().x), static_cast<int>(stage.WindowSize().y)};
    const Handle target = CreateTexture(size, SDL_TEXTUREACCESS_TARGET);
    if (SDL_SetRenderTarget(_renderer, target.get()) != 0) Fail("cannot draw off the screen");
    // The answer is ignored. The call gets the decoding of all new textures under way before Draw
    // takes their pictures one by one.
    Prepare(stage.GetDrawList());
    Draw(stage);

    Bitmap bitmap{size, std::vector<std::uint8_t>(4uL * size.width * size.height)};
    const int result =
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), 4 * size.width);
    // Put back before the result is checked, so that a failed read also leaves the renderer
    // drawing to the window, and before the target is destroyed on return.
    SDL_SetRenderTarget(_renderer, nullptr);
    if (result != 0) Fail("cannot read the frame");
    return bitmap;
}

void Renderer::Draw(const Stage& stage) {
    // Owner-based ordering still works for expired keys, so they can stay in the map until this
    // point.
    std::erase_if(_uploads, [](const auto& upload) { return upload.first.expired(); });
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);

    const DrawList& list = stage.GetDrawList();
    const std::vector<SDL_Vertex> vertices = ToWindowSpace(stage, IsSoftware(_renderer));
    for (const auto& batch : list.batches) {
        SDL_Texture* texture = batch.texture ? Uploaded(batch.texture) : nullptr;
        const auto blend = batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // SDL takes the blend mode from the texture if there is one and from the renderer
        // otherwise. It is set for each batch, since one texture may appear in batches of both
        // modes.
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(_renderer, blend);
        }
        // Indices count from the start of the whole list, so each call gets all the vertices and
        // only its own range of indices.
        SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           list.indices.data() + batch.firstIndex, batch.indexCount);
    }
}

// Tells whether an upload exists at the scale that the texture wants now; one at the other scale
// counts as missing.
bool Renderer::IsCurrent(const std::shared_ptr<Texture>& texture) const {
    const auto upload = _uploads.find(texture);
    return upload != _uploads.end() && upload->second.isHalf == texture->IsHalf();
}

SDL_Texture* Renderer::Uploaded(const std::shared_ptr<Texture>& texture) {
    auto upload = _uploads.find(texture);
    // After the window was resized a picture may be wanted at another size.
    if (upload != _uploads.end() && upload->second.isHalf != texture->IsHalf() && texture->Prepare()) {
        // The exchange sets `upload` to end before the erase, so the code below sees a missing
        // upload and makes a new one.
        _uploads.erase(std::exchange(upload, _uploads.end()));
    }
    const bool isNew = upload == _uploads.end();
    if (isNew) {
        Texture::Picture picture = texture->TakePicture();
        // The mask area lies below the picture in the same texture: a picture 1024 high with a
        // mask area 2048 high needs 3072 rows.
        const PixelSize size{picture.bitmap.size.width,
                             picture.bitmap.size.height + texture->MaskArea().height};
        upload =
            _uploads.emplace(texture, Upload{CreateTexture(size, SDL_TEXTUREACCESS_STATIC), picture.isHalf})
                .first;
        Write(upload->second.texture.get(), 0, 0, picture.bitmap);
    }
    SDL_Texture* uploaded = upload->second.texture.get();
    // For a new SDL texture isNew tells the Texture that nothing of its mask has been written
    // there yet. The rectangle is in coordinates of the whole texture, so it is written without an
    // offset.
    const PixelRect changes = texture->TakeMaskChanges(isNew);
    if (!changes.IsEmpty()) Write(uploaded, changes.x, changes.y, texture->ReadMask(changes));
    return uploaded;
}

Renderer::Handle Renderer::CreateTexture(PixelSize size, int access) {
    Handle texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, access, size.width, size.height),
                   SDL_DestroyTexture);
    if (!texture) Fail("cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace qv
