/*
 * Tracks what is playing on a clock of its own and mirrors each change to the sound card if there
 * is one. An AudioSource calls in with its source id, which may cover several voices, while the
 * device knows each voice by its own id. Start adds a voice, Advance moves it on and drops it at
 * its end.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/ogg_stream.h"

namespace qv {

AudioMixer::AudioMixer(std::filesystem::path soundsFolder, AudioOutput output, int voiceLimit)
    : _soundsFolder(std::move(soundsFolder)),
      _voiceLimit(std::max(voiceLimit, 1)),
      _device(output == AudioOutput::Device ? AudioDevice::Open() : nullptr) {}

AudioMixer::~AudioMixer() = default;

void AudioMixer::Advance(double seconds) {
    // Comes before the pause check, so stopped tracks are released during a pause too.
    if (_device) _device->Mixer().ReleaseFinished();
    if (_paused) return;
    for (Voice& voice : _voices) {
        // Positions are in clip time: at pitch 2, a 3-second clip ends after 1.5 seconds.
        voice.position += seconds * voice.settings.pitch;
        // The wrap keeps a looping voice below its length, so the erase below spares it. A clip of
        // zero length is not wrapped, as fmod by zero gives NaN, and is dropped.
        if (voice.settings.loop && voice.length > 0.0)
            voice.position = std::fmod(voice.position, voice.length);
    }
    // The device runs a buffer behind this clock, so it is left to play an ended sound out.
    std::erase_if(_voices, [](const Voice& voice) { return voice.position >= voice.length; });
}

void AudioMixer::SetGroupVolume(AudioGroup group, float decibels) {
    _groupDecibels[static_cast<size_t>(group)] = decibels;
    for (const Voice& voice : _voices) SendToDevice(voice);
}

float AudioMixer::GroupVolume(AudioGroup group) const {
    return _groupDecibels[static_cast<size_t>(group)];
}

void AudioMixer::SetPaused(bool paused) {
    _paused = paused;
    if (_device) _device->Mixer().SetPaused(paused);
}

bool AudioMixer::HasClip(const std::string& clip) const {
    std::error_code ignored;
    // With the error_code overload, a file system error reads as a missing clip instead of
    // throwing.
    return _clipLengths.contains(clip) || std::filesystem::is_regular_file(PathOf(clip), ignored);
}

double AudioMixer::ClipLength(const std::string& clip) {
    auto known = _clipLengths.find(clip);
    if (known == _clipLengths.end())
        known = _clipLengths.emplace(clip, OggStream(PathOf(clip)).Seconds()).first;
    return known->second;
}

void AudioMixer::Start(const std::string& clip, Voice voice) {
    // Looked up before room is made, so a missing clip throws without costing a playing voice its
    // place.
    voice.length = ClipLength(clip);
    if (!MakeRoomFor(voice.settings.priority)) return;
    voice.id = ++_lastId;
    if (_device) {
        _device->Mixer().Start(voice.id, std::make_unique<OggStream>(PathOf(clip)),
                               {GainOf(voice), voice.settings.pitch, voice.settings.loop});
    }
    _voices.push_back(voice);
    // A clip turned away for lack of room has returned above and is not reported.
    if (onClipPlayed) onClipPlayed(clip, voice.settings);
}

void AudioMixer::Update(SourceId source, const AudioSettings& settings) {
    for (Voice& voice : _voices) {
        if (voice.source != source) continue;
        voice.settings = settings;
        // A looping one-shot would not end by itself.
        if (voice.oneShot) voice.settings.loop = false;
        SendToDevice(voice);
    }
}

void AudioMixer::Stop(SourceId source, bool includeOneShots) {
    auto stops = [&](const Voice& voice) {
        return voice.source == source && (includeOneShots || !voice.oneShot);
    };
    // The device is told first, because the erase below loses the voice ids.
    for (const Voice& voice : _voices) {
        if (_device && stops(voice)) _device->Mixer().Stop(voice.id);
    }
    std::erase_if(_voices, stops);
}

bool AudioMixer::IsPlaying(SourceId source) const {
    return std::ranges::find(_voices, source, &Voice::source) != _voices.end();
}

bool AudioMixer::MakeRoomFor(int priority) {
    if (VoiceCount() < _voiceLimit) return true;
    auto weakest =
        std::ranges::max_element(_voices, {}, [](const Voice& voice) { return voice.settings.priority; });
    // A higher number matters less, and max_element takes the first, so oldest, of equals. If the
    // weakest voice has 128, a newcomer with 128 replaces it and one with 200 is dropped.
    if (weakest->settings.priority < priority) return false;
    if (_device) _device->Mixer().Stop(weakest->id);
    _voices.erase(weakest);
    return true;
}

float AudioMixer::GainOf(const Voice& voice) const {
    const float decibels = GroupVolume(voice.settings.group);
    if (decibels <= kSilentDecibels) return 0.0f;
    // Decibels become a factor: -20 gives 0.1, and 0 gives 1.
    return voice.settings.volume * voice.volumeScale * std::pow(10.0f, decibels / 20.0f);
}

void AudioMixer::SendToDevice(const Voice& voice) {
    if (_device)
        _device->Mixer().Update(voice.id, {GainOf(voice), voice.settings.pitch, voice.settings.loop});
}

std::filesystem::path AudioMixer::PathOf(const std::string& clip) const {
    return _soundsFolder / (clip + ".ogg");
}

}  // namespace qv
