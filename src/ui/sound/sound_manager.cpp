/*
 * Serves short sounds from a fixed pool of sources and lends separate channels to owners that ask
 * for one. The pool is filled once initialization completes, and until then PlaySound finds no
 * source and does nothing. Music and effects are switched through the volumes of the mixer groups,
 * not by stopping sources.
 */
#include "ui/sound/sound_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/settings/i_global_settings.h"
#include "engine/audio/audio_mixer.h"
#include "engine/loop/engine.h"
#include "ui/sound/audio_source_component.h"

namespace qv {

void SoundManager::OnInitializationCompleted() {
    // The settings are applied once by hand because the subscription below covers just later
    // changes.
    ApplySettings();
    Service<IGlobalSettings>()->OnGameSettingsChanged.Add(this, &SoundManager::ApplySettings);
    for (int i = 0; i < audioSourcesCount; ++i)
        _audioSources.push_back(AddSource(fmt::format("source_{}", i)));
    SetReady();
}

void SoundManager::ApplySettings() {
    const auto& settings = Service<IGlobalSettings>()->SoundSettings();
    AudioMixer& mixer = Engine::Current().Audio();
    mixer.SetGroupVolume(AudioGroup::Music, settings.isMusicOn ? kDefaultSoundValue : kMuteSoundValue);
    mixer.SetGroupVolume(AudioGroup::Effects, settings.isSoundsOn ? kDefaultSoundValue : kMuteSoundValue);
}

IAudioSourceComponent* SoundManager::AddSource(std::string name) {
    return &GetNode().AddChild(std::move(name)).Add<AudioSourceComponent>();
}

IAudioSourceComponent* SoundManager::GetDedicatedChannel(IComponent* owner) {
    // The search looks for a channel without an owner, so an owner that asks twice gets two
    // channels.
    auto free =
        std::ranges::find_if(_dedicatedChannels, [](const Channel& channel) { return !channel.owner; });
    if (free == _dedicatedChannels.end()) {
        // Inserting can move the vector's storage, so the iterator is taken anew from the result.
        free = _dedicatedChannels.insert(free,
                                         {AddSource(fmt::format("channel_{})", _dedicatedChannels.size()))});
    }
    free->owner = owner;
    return free->channel;
}

void SoundManager::ReleaseDedicatedChannel(IComponent* owner) {
    const auto held =
        std::ranges::find_if(_dedicatedChannels, [owner](const Channel& c) { return c.owner == owner; });
    // This gives up the claim and nothing more: a sound still playing on the channel goes on.
    if (held != _dedicatedChannels.end()) held->owner = nullptr;
}

void SoundManager::Mute(bool isTrue) {
    Engine::Current().SetAudioPaused(isTrue);
}

void SoundManager::PlaySound(const Sound& sound) {
    if (sound.audioClip.empty()) return;
    const auto playsIt = [&sound](const auto* source) { return source->IsSoundPlaying(sound.audioClip); };
    // A singleton sound is dropped while its clip is playing in the pool, and does not start over.
    if (sound.isSingleton && std::ranges::any_of(_audioSources, playsIt)) return;
    const auto idle = std::ranges::find_if_not(_audioSources, &IAudioSourceComponent::IsPlaying);
    // When every source is busy the sound is skipped; it neither waits nor cuts off another.
    if (idle != _audioSources.end()) (*idle)->Play(sound);
}

void SoundManager::StopSound(const Sound& sound) {
    for (IAudioSourceComponent* source : _audioSources) {
        // The match is by clip, so this also stops copies that other callers started.
        if (source->IsSoundPlaying(sound.audioClip)) source->Stop();
    }
}

void SoundManager::StopPlaying() {
    // Dedicated channels are not in this list and play on.
    for (IAudioSourceComponent* source : _audioSources) source->Stop();
}

}  // namespace qv
