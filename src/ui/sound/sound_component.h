#pragma once

#include "core/registry/services.h"
#include "core/sound/i_sound_manager.h"
#include "core/sound/sound_behaviour.h"
#include "engine/input/pointer_handler.h"

namespace qv {

// A list of sounds that a view plays by index, on the sound manager's pool.
class SoundComponent : public SoundCollectionBehaviour {
public:
    explicit SoundComponent(std::vector<Sound> list = {}) : sounds(std::move(list)) {}

    int Count() const override { return static_cast<int>(sounds.size()); }

    // Plays the first entry, or a random one; stops the one played last.
    void Play() override;
    void Stop() override;

    void Play(int index) override;
    void Stop(int index) override;

    std::vector<Sound> sounds;
    bool isPlayRandom = false;

protected:
    virtual void PlayEntry(const Sound& sound);
    virtual void StopEntry(const Sound& sound);

    Service<ISoundManager> _soundManager;

private:
    bool HasEntry(int index) const {
        return index >= 0 && index < Count() && !sounds[index].audioClip.empty();
    }

    int _lastSoundIndex = 0;
};

// Fades its sounds in and out on a channel of its own: for music and other long sounds.
class DedicatedSoundComponent final : public SoundComponent {
public:
    using SoundComponent::SoundComponent;

    float fadeTime = 0.4f;

private:
    void OnDestroy() override;
    void PlayEntry(const Sound& sound) override;
    void StopEntry(const Sound& sound) override;

    Handle<IAudioSourceComponent> _dedicatedPlayerComponent;
};

// Plays when its node is pressed or, by choice, when the press ends as a click.
class TapSoundComponent final : public SoundComponent, public IPointerHandler {
public:
    using SoundComponent::SoundComponent;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool playOnPointerUp = false;
};

}  // namespace qv
