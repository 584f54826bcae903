#pragma once

namespace qv {

enum class AudioGroup { Music, Effects };

// A group at or below this level is not heard at all.
inline constexpr float kSilentDecibels = -80.0f;

// How a clip is played.
struct AudioSettings {
    float volume = 1.0f;  // 0 to 1
    float pitch = 1.0f;   // speed: 2 is an octave higher and half as long
    bool loop = false;
    int priority = 128;  // a lower number is more important
    AudioGroup group = AudioGroup::Effects;
};

}  // namespace qv
