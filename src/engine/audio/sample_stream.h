#pragma once

#include <cstddef>
#include <span>

namespace qv {

struct StereoFrame {
    float left = 0.0f;
    float right = 0.0f;
};

// A sound that is read a piece at a time.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    // Frames a second.
    virtual int Rate() const = 0;
    // Fills the start of `frames` and says how many it filled: at least one, until the sound ends.
    virtual size_t Read(std::span<StereoFrame> frames) = 0;
    virtual void Rewind() = 0;
};

}  // namespace qv
