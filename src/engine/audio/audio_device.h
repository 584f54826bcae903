#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/sample_mixer.h"

namespace qv {

// The sound card, fed from a SampleMixer on the system's audio thread.
class AudioDevice {
public:
    // None if this machine cannot play sound.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    SampleMixer& Mixer() { return _mixer; }

private:
    AudioDevice();

    SampleMixer _mixer;
    bool _subsystemStarted = false;
    std::uint32_t _id = 0;
};

}  // namespace qv
