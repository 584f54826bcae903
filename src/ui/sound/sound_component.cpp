/*
 * Turns requests by index into sounds. Play and Stop check the entry and the manager, then hand
 * over to PlayEntry and StopEntry, which subclasses override to choose the channel.
 */
#include "ui/sound/sound_component.h"

#include "core/util/random_util.h"

namespace qv {

void SoundComponent::Play() {
    // An empty list gives index 0, which HasEntry then turns down.
    Play(isPlayRandom && Count() > 1 ? RandomUtil::Next(Count()) : 0);
}

void SoundComponent::Stop() {
    Stop(_lastSoundIndex);
}

void SoundComponent::Play(int index) {
    if (!HasEntry(index) || !_soundManager) return;
    _lastSoundIndex = index;
    PlayEntry(sounds[index]);
}

void SoundComponent::Stop(int index) {
    // Only the entry played last can be stopped: after Play(0) and Play(1), Stop(0) does nothing.
    if (index == _lastSoundIndex && HasEntry(index) && _soundManager) StopEntry(sounds[index]);
}

void SoundComponent::PlayEntry(const Sound& sound) {
    _soundManager->PlaySound(sound);
}

void SoundComponent::StopEntry(const Sound& sound) {
    _soundManager->StopSound(sound);
}

void DedicatedSoundComponent::OnDestroy() {
    SoundComponent::OnDestroy();
    if (_dedicatedPlayerComponent) _dedicatedPlayerComponent->Stop();
}

void DedicatedSoundComponent::PlayEntry(const Sound& sound) {
    // The channel is requested at the first play and kept, since each request would take another
    // one.
    if (!_dedicatedPlayerComponent) _dedicatedPlayerComponent = _soundManager->GetDedicatedChannel(this);
    _dedicatedPlayerComponent->FadePlay(sound, fadeTime);
}

void DedicatedSoundComponent::StopEntry(const Sound&) {
    if (_dedicatedPlayerComponent) _dedicatedPlayerComponent->FadeStop(fadeTime);
}

void TapSoundComponent::OnPointerDown(const PointerEvent& event) {
    if (!playOnPointerUp && event.IsPrimary()) Play();
}

void TapSoundComponent::OnPointerUp(const PointerEvent& event) {
    if (playOnPointerUp && event.IsPrimary() && event.IsClickOn(GetNode())) Play();
}

}  // namespace qv
