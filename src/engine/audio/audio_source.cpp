/*
 * Holds a clip and its settings, and plays them on the mixer under an id of its own. Each setter
 * stores its value and goes through SendSettings, which clamps it and passes it to the voices
 * already playing. The mixer is looked up through a weak pointer on each call, so it may be
 * destroyed first.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"

namespace qv {
namespace {

constexpr float kMaxPitch = 8.0f;

}  // namespace

AudioSource::AudioSource(AudioMixer& mixer) : _mixer(mixer._self), _id(++mixer._lastId) {}

AudioSource::~AudioSource() {
    Stop();
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this == &other) return *this;
    // Sounds under the old id would have no source left to stop them.
    Stop();
    // The move empties the other's pointer, so its destructor cannot stop the sounds taken over
    // here, although it still has the same id.
    _mixer = std::move(other._mixer);
    _id = other._id;
    _clip = std::move(other._clip);
    _settings = other._settings;
    return *this;
}

void AudioSource::SetSettings(const AudioSettings& settings) {
    _settings = settings;
    SendSettings();
}

void AudioSource::SetVolume(float volume) {
    _settings.volume = volume;
    SendSettings();
}

void AudioSource::SetPitch(float pitch) {
    _settings.pitch = pitch;
    SendSettings();
}

void AudioSource::SetLoop(bool loop) {
    _settings.loop = loop;
    SendSettings();
}

void AudioSource::SetPriority(int priority) {
    _settings.priority = priority;
    SendSettings();
}

void AudioSource::SetGroup(AudioGroup group) {
    _settings.group = group;
    SendSettings();
}

void AudioSource::Play() {
    AudioMixer* mixer = Mixer();
    if (!mixer) return;
    // One-shots play on. With no clip set, this still ends the previous Play.
    mixer->Stop(_id, /*includeOneShots=*/false);
    if (!_clip.empty()) mixer->Start(_clip, {.source = _id, .settings = _settings});
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    AudioMixer* mixer = Mixer();
    if (!mixer || clip.empty()) return;
    AudioSettings once = _settings;
    once.loop = false;
    mixer->Start(clip, {.source = _id, .settings = once, .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    if (AudioMixer* mixer = Mixer()) mixer->Stop(_id, /*includeOneShots=*/true);
}

bool AudioSource::IsPlaying() const {
    const AudioMixer* mixer = Mixer();
    return mixer && mixer->IsPlaying(_id);
}

AudioMixer* AudioSource::Mixer() const {
    const auto self = _mixer.lock();
    return self ? *self : nullptr;
}

void AudioSource::SendSettings() {
    _settings.volume = std::clamp(_settings.volume, 0.0f, 1.0f);
    // Pitch stays positive, or a voice would never reach its end: 0 becomes 0.125.
    _settings.pitch = std::clamp(_settings.pitch, 1.0f / kMaxPitch, kMaxPitch);
    if (AudioMixer* mixer = Mixer()) mixer->Update(_id, _settings);
}

}  // namespace qv
