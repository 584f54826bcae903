/*
 * Opens the default SDL output, whose callback pulls mixed frames from the device's own
 * SampleMixer. If the subsystem or the device fails to start, Open gives null.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace qv {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 512;  // 12 ms: a letter's note must not trail the finger

void FillBuffer(void* mixer, Uint8* bytes, int size) {
    // SDL counts in bytes: 512 frames of two floats arrive as 4096.
    static_cast<SampleMixer*>(mixer)->Render(
        {reinterpret_cast<StereoFrame*>(bytes), size / sizeof(StereoFrame)});
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    std::unique_ptr<AudioDevice> device(new AudioDevice);
    if (device->_id != 0) return device;
    log::Info("No audio device, running silent: {}", SDL_GetError());
    return nullptr;
}

AudioDevice::AudioDevice() : _mixer(kRate), _subsystemStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!_subsystemStarted) return;
    const SDL_AudioSpec format{.freq = kRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = FillBuffer,
                               .userdata = &_mixer};
    // With no changes allowed, SDL converts for the hardware itself, so FillBuffer can count on
    // float stereo.
    _id = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, /*allowed_changes=*/0);
    if (_id != 0) SDL_PauseAudioDevice(_id, 0);
}

AudioDevice::~AudioDevice() {
    // Closing ends the callback before _mixer, which it uses, is destroyed.
    if (_id != 0) SDL_CloseAudioDevice(_id);
    if (_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace qv
