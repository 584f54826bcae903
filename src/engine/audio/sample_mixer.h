#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/resampler.h"

namespace qv {

// Adds streams into one signal that never leaves -1..1. Stopping, pausing and changes of gain glide over a
// few milliseconds, so none of them clicks. Render may run on another thread than the rest.
class SampleMixer {
public:
    struct Playback {
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
    };

    explicit SampleMixer(int rate) : _rate(rate) {}

    void Start(std::uint64_t id, std::unique_ptr<SampleStream> stream, Playback playback);
    // Update and Stop ignore a track that has ended.
    void Update(std::uint64_t id, Playback playback);
    void Stop(std::uint64_t id);
    void SetPaused(bool paused);
    // Closes the streams of ended tracks, which Render has no time to do.
    void ReleaseFinished();

    void Render(std::span<StereoFrame> output);

private:
    struct Track {
        std::uint64_t id;
        Resampler resampler;
        Playback playback;
        float gain;  // follows playback.gain
        bool stopping = false;

        bool IsFinished() const { return resampler.HasEnded() || (stopping && gain == 0.0f); }
    };

    void Add(Track& track, std::span<StereoFrame> output) const;
    void Limit(std::span<StereoFrame> output);

    const int _rate;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Track>> _tracks;
    bool _paused = false;
    float _limiterGain = 1.0f;
};

}  // namespace qv
