#pragma once

#include "core/components/component_interfaces.h"
#include "core/sound/sound_model.h"

namespace qv {

class ISoundPlayerComponent {
public:
    virtual ~ISoundPlayerComponent() = default;
    virtual bool IsPlaying() const = 0;
    virtual float Volume() const = 0;
    virtual void Play(const Sound& model) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float value) = 0;
};

class IAudioSourceComponent : public ISoundPlayerComponent {
public:
    virtual bool IsSoundPlaying(const std::string& audioClip) const = 0;

    // A new fade ends the running one.
    virtual void FadePlay(const Sound& model, float fadeTime) = 0;
    virtual void FadeStop(float fadeTime) = 0;
};

class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    // A player that stays the owner's until it is released or the owner is destroyed.
    virtual IAudioSourceComponent* GetDedicatedChannel(IComponent* owner) = 0;
    virtual void ReleaseDedicatedChannel(IComponent* owner) = 0;

    // Pauses or resumes all audio.
    virtual void Mute(bool isTrue) = 0;

    // These three concern the pool only. With every player busy, a sound is dropped.
    virtual void PlaySound(const Sound& sound) = 0;
    virtual void StopSound(const Sound& sound) = 0;
    virtual void StopPlaying() = 0;
};

}  // namespace qv
