#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_settings.h"

namespace qv {

class AudioDevice;

enum class AudioOutput { Silent, Device };

// Everything that is playing. Sounds are started through an AudioSource; the clip "coins" is the file
// coins.ogg of the sounds folder.
//
// What counts as playing follows Advance alone and never the sound card, so a run behaves the same
// with and without one. Main thread only.
class AudioMixer {
public:
    static constexpr int kDefaultVoiceLimit = 32;

    // A device that cannot be opened leaves the mixer silent. With `voiceLimit` sounds playing, a new one
    // replaces the oldest of the least important, or is dropped if they all matter more.
    AudioMixer(std::filesystem::path soundsFolder, AudioOutput output, int voiceLimit = kDefaultVoiceLimit);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Call once a frame with unscaled time.
    void Advance(double seconds);

    void SetGroupVolume(AudioGroup group, float decibels);
    float GroupVolume(AudioGroup group) const;

    // Paused sounds keep their place and still count as playing.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    bool HasDevice() const { return _device != nullptr; }
    int VoiceCount() const { return static_cast<int>(_voices.size()); }

    bool HasClip(const std::string& clip) const;
    // In seconds at pitch 1. Throws std::runtime_error naming a clip that is missing or unreadable.
    double ClipLength(const std::string& clip);

    // Told of each clip that starts, also when the mixer is silent or the clip's group is turned down.
    std::function<void(const std::string& clip, const AudioSettings& settings)> onClipPlayed;

private:
    friend class AudioSource;
    using SourceId = std::uint64_t;

    struct Voice {
        std::uint64_t id = 0;
        SourceId source = 0;
        AudioSettings settings;
        bool oneShot = false;
        float volumeScale = 1.0f;
        double length = 0.0;
        double position = 0.0;
    };

    void Start(const std::string& clip, Voice voice);
    void Update(SourceId source, const AudioSettings& settings);
    void Stop(SourceId source, bool includeOneShots);
    bool IsPlaying(SourceId source) const;

    bool MakeRoomFor(int priority);
    float GainOf(const Voice& voice) const;
    void SendToDevice(const Voice& voice);
    std::filesystem::path PathOf(const std::string& clip) const;

    std::filesystem::path _soundsFolder;
    int _voiceLimit;
    std::unique_ptr<AudioDevice> _device;
    std::map<std::string, double> _clipLengths;
    std::vector<Voice> _voices;  // oldest first
    std::array<float, 2> _groupDecibels{};
    bool _paused = false;
    std::uint64_t _lastId = 0;
    // Sources watch this to learn that the mixer is gone.
    std::shared_ptr<AudioMixer*> _self = std::make_shared<AudioMixer*>(this);
};

}  // namespace qv
