#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace qv {

// Shows frames one after another in the Image of its node. It plays from the start.
class SpriteAnimation : public Component {
public:
    SpriteAnimation(std::vector<Sprite> frames, float framesPerSecond, bool loops = true);

    // The sprites named `prefix` + 0, 1, 2, ... for as long as there are any.
    static std::vector<Sprite> Frames(std::string_view prefix);

    void SetFrames(std::vector<Sprite> frames);
    void SetFramesPerSecond(float framesPerSecond) { _framesPerSecond = framesPerSecond; }

    void Play(int firstFrame = 0);
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    // One that does not loop has ended, and stays on its last frame.
    Signal<> OnComplete;

protected:
    void OnEnable() override { ShowFrame(); }
    void OnUpdate() override;

private:
    void ShowFrame();

    std::vector<Sprite> _frames;
    float _framesPerSecond;
    float _position = 0;  // in frames
    bool _loops;
    bool _isPlaying = true;
};

}  // namespace qv
