#pragma once

#include <string>

#include "engine/audio/audio_settings.h"

namespace qv {

// A lower number is more important.
enum class SoundPriorityType { HIGHEST = 0, HIGH = 64, NORMAL = 128, LOW = 192, LOWEST = 256 };

struct SoundModel {
    std::string audioClip;
    AudioGroup mixerGroup = AudioGroup::Effects;
    SoundPriorityType priority = SoundPriorityType::NORMAL;
    float volume = 1;
    float pitch = 1;
    bool isLoop = false;
    bool isSingleton = false;  // never plays twice at once on the pool
};
using Sound = SoundModel;

}  // namespace qv
