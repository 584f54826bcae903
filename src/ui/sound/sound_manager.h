/*
 * Declares the sound service that others reach through ISoundManager: it starts and stops sounds,
 * and lends an owner component an audio source of its own until that owner gives it back.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/sound/i_sound_manager.h"

namespace qv {

class SoundManager final : public BootstrapItem<SoundManager, ISoundManager> {
public:
    // In decibels.
    static constexpr float kDefaultSoundValue = 0;
    // Decibels are logarithmic: -80 is an amplitude factor of 10^(-80/20) = 0.0001, in effect
    // silence, while 0 leaves the level unchanged.
    static constexpr float kMuteSoundValue = -80;

    IAudioSourceComponent* GetDedicatedChannel(IComponent* owner) override;
    void ReleaseDedicatedChannel(IComponent* owner) override;
    void Mute(bool isTrue) override;
    void PlaySound(const Sound& sound) override;
    void StopSound(const Sound& sound) override;
    void StopPlaying() override;

    int audioSourcesCount = 24;

private:
    struct Channel {
        IAudioSourceComponent* channel;
        Handle<IComponent> owner;
    };

    void OnInitializationCompleted() override;
    void ApplySettings();
    IAudioSourceComponent* AddSource(std::string name);

    std::vector<IAudioSourceComponent*> _audioSources;
    std::vector<Channel> _dedicatedChannels;
};

}  // namespace qv
