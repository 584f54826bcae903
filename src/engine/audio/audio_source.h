#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_settings.h"

namespace qv {

class AudioMixer;

// Plays clips on a mixer. Its sounds stop when it is destroyed; once the mixer is gone it does nothing.
class AudioSource {
public:
    AudioSource() = default;  // belongs to no mixer
    explicit AudioSource(AudioMixer& mixer);
    ~AudioSource();
    AudioSource(AudioSource&& other) noexcept = default;
    AudioSource& operator=(AudioSource&& other) noexcept;

    // The clip of the next Play; empty for none.
    void SetClip(std::string clip) { _clip = std::move(clip); }
    const std::string& Clip() const { return _clip; }

    // These also change what is already playing. Volume is held to 0..1 and pitch to 1/8..8.
    void SetSettings(const AudioSettings& settings);
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLoop(bool loop);
    void SetPriority(int priority);
    void SetGroup(AudioGroup group);

    const AudioSettings& Settings() const { return _settings; }
    float Volume() const { return _settings.volume; }
    float Pitch() const { return _settings.pitch; }
    bool Loop() const { return _settings.loop; }
    int Priority() const { return _settings.priority; }
    AudioGroup Group() const { return _settings.group; }

    // Plays the clip from its start, in place of the previous Play. Throws std::runtime_error naming a
    // clip that does not exist.
    void Play();
    // Plays `clip` once, on top of whatever this source is playing. Throws as Play does.
    void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);
    // Stop and IsPlaying cover one-shots too.
    void Stop();
    bool IsPlaying() const;

private:
    AudioMixer* Mixer() const;
    void SendSettings();

    std::weak_ptr<AudioMixer*> _mixer;
    std::uint64_t _id = 0;
    std::string _clip;
    AudioSettings _settings;
};

}  // namespace qv
