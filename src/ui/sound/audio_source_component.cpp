/*
 * Plays one clip at a time on an engine source, with or without a fade. Play and FadePlay both
 * begin in Start, and fades share one tween, so a new one replaces the last.
 */
#include "ui/sound/audio_source_component.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"

namespace qv {

AudioSourceComponent::AudioSourceComponent() : _audioSource(Engine::Current().Audio()) {}

void AudioSourceComponent::Start(const Sound& model, float volume) {
    // A FadeStop still under way would otherwise keep lowering the volume and then stop the new
    // clip.
    _fade.Kill();
    _clip = model.audioClip;
    _volume = volume;
    // A missing clip is worth a line in the log, but must not break the sequence that asked for it.
    log::Catching("Sound", [&] {
        _audioSource.SetClip(_clip);
        _audioSource.SetSettings({.volume = volume,
                                  .pitch = model.pitch,
                                  .loop = model.isLoop,
                                  .priority = static_cast<int>(model.priority),
                                  .group = model.mixerGroup});
        _audioSource.Play();
    });
}

void AudioSourceComponent::Stop() {
    _fade.Kill();
    _audioSource.Stop();
    _clip.clear();
}

void AudioSourceComponent::SetVolume(float value) {
    _volume = value;
    _audioSource.SetVolume(value);
}

void AudioSourceComponent::FadePlay(const Sound& model, float fadeTime) {
    // Starting at 0 also sets _volume, from which FadeTo climbs.
    Start(model, 0);
    FadeTo(model.volume, fadeTime);
}

void AudioSourceComponent::FadeStop(float fadeTime) {
    FadeTo(0, fadeTime).OnComplete([this] { Stop(); });
}

Tween AudioSourceComponent::FadeTo(float volume, float fadeTime) {
    _fade.Kill();
    // Fading from the current volume avoids a jump: a FadeStop at 0.4 during a fade-in falls from
    // 0.4.
    _fade = tween::Number(*this, _volume, volume, fadeTime, [this](float value) { SetVolume(value); });
    return _fade;
}

}  // namespace qv
