/*
 * Advances a fractional frame position by game time and puts the matching sprite into the Image on
 * the same node. Play, SetFrames and OnUpdate all end in ShowFrame, which does nothing without an
 * Image or frames.
 */
#include "engine/effects/sprite_animation.h"

#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/loop/time.h"

namespace qv {

SpriteAnimation::SpriteAnimation(std::vector<Sprite> frames, float framesPerSecond, bool loops)
    : _frames(std::move(frames)), _framesPerSecond(framesPerSecond), _loops(loops) {}

std::vector<Sprite> SpriteAnimation::Frames(std::string_view prefix) {
    // The first is asked for in any case, so that a wrong prefix is reported.
    std::vector<Sprite> frames{Sprite::Named(fmt::format("{}0", prefix))};
    while (true) {
        // The count so far is also the next number, so the search ends at the first gap.
        const std::string name = fmt::format("{}{}", prefix, frames.size());
        if (!Sprite::Exists(name)) return frames;
        frames.push_back(Sprite::Named(name));
    }
}

void SpriteAnimation::SetFrames(std::vector<Sprite> frames) {
    _frames = std::move(frames);
    ShowFrame();
}

void SpriteAnimation::Play(int firstFrame) {
    _position = static_cast<float>(firstFrame);
    _isPlaying = true;
    ShowFrame();
}

void SpriteAnimation::OnUpdate() {
    if (!_isPlaying || _frames.empty()) return;
    const auto length = static_cast<float>(_frames.size());
    _position += _framesPerSecond * Time::Delta();
    // With 8 frames, 8.5 wraps to 0.5 when looping; otherwise it reaches the length and ends the
    // animation.
    if (_loops) _position = std::fmod(_position, length);
    _isPlaying = _position < length;
    ShowFrame();
    // Comes last, so a listener can call Play again without its state being overwritten.
    if (!_isPlaying) OnComplete.Invoke();
}

void SpriteAnimation::ShowFrame() {
    Image* image = GetNode().Get<Image>();
    if (!image || _frames.empty()) return;
    image->SetSprite(
        _frames[std::clamp(static_cast<int>(_position), 0, static_cast<int>(_frames.size()) - 1)]);
}

}  // namespace qv
