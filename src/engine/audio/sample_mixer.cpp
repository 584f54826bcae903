/*
 * Mixes tracks into one stereo buffer, under a mutex shared by Render and the control calls. Those
 * calls mostly set targets and flags; Add then moves each track's gain frame by frame while
 * resampling, and Limit scales the sum. Ended and stopped tracks stay listed until ReleaseFinished
 * removes them.
 */
#include "engine/audio/sample_mixer.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr float kGlideSeconds = 0.01f;
constexpr float kLimiterKnee = 0.8f;
constexpr float kLimiterCeiling = 0.98f;
constexpr float kLimiterReleaseSeconds = 0.15f;

// The gain that bends a peak above the knee smoothly towards the ceiling.
float GainToContain(float peak) {
    if (peak <= kLimiterKnee) return 1.0f;
    constexpr float kRoom = kLimiterCeiling - kLimiterKnee;
    // Starts at the knee without a jump. A peak of 2 gets a gain of about 0.49, which brings it to
    // 0.98.
    return (kLimiterKnee + kRoom * std::tanh((peak - kLimiterKnee) / kRoom)) / peak;
}

}  // namespace

void SampleMixer::Start(std::uint64_t id, std::unique_ptr<SampleStream> stream, Playback playback) {
    // Built before locking, so the allocation does not hold up Render.
    auto track = std::make_unique<Track>(Track{id, Resampler(std::move(stream)), playback, playback.gain});
    std::scoped_lock lock(_mutex);
    // Otherwise a sound started during a pause would be heard fading out; this one fades in on
    // resuming.
    if (_paused) track->gain = 0.0f;
    _tracks.push_back(std::move(track));
}

void SampleMixer::Update(std::uint64_t id, Playback playback) {
    std::scoped_lock lock(_mutex);
    for (auto& track : _tracks) {
        if (track->id == id) track->playback = playback;
    }
}

void SampleMixer::Stop(std::uint64_t id) {
    std::scoped_lock lock(_mutex);
    for (auto& track : _tracks) {
        if (track->id == id) track->stopping = true;
    }
}

void SampleMixer::SetPaused(bool paused) {
    std::scoped_lock lock(_mutex);
    _paused = paused;
}

void SampleMixer::ReleaseFinished() {
    // A frame should not wait for a buffer to be mixed; the next one can do this as well.
    std::unique_lock lock(_mutex, std::try_to_lock);
    if (lock) std::erase_if(_tracks, [](const auto& track) { return track->IsFinished(); });
}

void SampleMixer::Render(std::span<StereoFrame> output) {
    std::ranges::fill(output, StereoFrame{});
    std::scoped_lock lock(_mutex);
    for (auto& track : _tracks) Add(*track, output);
    Limit(output);
}

void SampleMixer::Add(Track& track, std::span<StereoFrame> output) const {
    const bool halting = track.stopping || _paused;
    const float target = halting ? 0.0f : track.playback.gain;
    // The most the gain may move in a frame: 1/441 at 44100 Hz.
    const float glide = 1.0f / (kGlideSeconds * _rate);
    // A 22050 Hz stream at pitch 2 advances one source frame per output frame at 44100 Hz.
    const double step = double{track.playback.pitch} * track.resampler.SourceRate() / _rate;
    for (StereoFrame& sum : output) {
        // Lands exactly on the target once within reach, which the comparison with zero below
        // relies on.
        track.gain = std::clamp(target, track.gain - glide, track.gain + glide);
        // Returning before Next keeps a paused track's place in its stream.
        if (track.resampler.HasEnded() || (halting && track.gain == 0.0f)) return;
        const StereoFrame frame = track.resampler.Next(step, track.playback.loop);
        sum.left += frame.left * track.gain;
        sum.right += frame.right * track.gain;
    }
}

// The gain drops at once and recovers slowly: a loud chord is turned down as a whole, not distorted.
void SampleMixer::Limit(std::span<StereoFrame> output) {
    const float release = 1.0f / (kLimiterReleaseSeconds * _rate);
    for (StereoFrame& frame : output) {
        const float peak = std::max(std::abs(frame.left), std::abs(frame.right));
        // Each frame recovers a small share of the missing gain, 1/6615 at 44100 Hz, but never
        // above what this peak allows. Both channels share the gain, which keeps their balance.
        _limiterGain = std::min(_limiterGain + (1.0f - _limiterGain) * release, GainToContain(peak));
        frame.left *= _limiterGain;
        frame.right *= _limiterGain;
    }
}

}  // namespace qv
