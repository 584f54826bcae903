/*
 * Wraps an engine audio source as a component that remembers its clip and volume, so that callers
 * can ask what is playing and fades know where to begin.
 */
#pragma once

#include "core/components/base_behaviour.h"
#include "core/sound/i_sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace qv {

class AudioSourceComponent final : public BaseBehaviour, public IAudioSourceComponent {
public:
    AudioSourceComponent();

    bool IsPlaying() const override { return _audioSource.IsPlaying(); }
    bool IsSoundPlaying(const std::string& audioClip) const override {
        // A clip that ends by itself leaves its name in _clip, so the name alone does not prove
        // that it is still heard.
        return _clip == audioClip && IsPlaying();
    }
    float Volume() const override { return _volume; }
    void Play(const Sound& model) override { Start(model, model.volume); }
    void Stop() override;
    void SetVolume(float value) override;
    void FadePlay(const Sound& model, float fadeTime) override;
    void FadeStop(float fadeTime) override;

private:
    void Start(const Sound& model, float volume);
    Tween FadeTo(float volume, float fadeTime);

    AudioSource _audioSource;
    std::string _clip;
    float _volume = 1;
    Tween _fade;
};

}  // namespace qv
