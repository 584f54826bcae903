#pragma once

#include <array>
#include <memory>

#include "engine/audio/sample_stream.h"

namespace qv {

// Reads a stream at any speed, by cubic interpolation between its frames.
class Resampler {
public:
    explicit Resampler(std::unique_ptr<SampleStream> stream) : _stream(std::move(stream)) {}

    int SourceRate() const { return _stream->Rate(); }
    // The frame at the current place; then moves on by `step` frames of the stream.
    StereoFrame Next(double step, bool loop);
    bool HasEnded() const { return _framesPastEnd >= _window.size(); }

private:
    StereoFrame Pull(bool loop);

    std::unique_ptr<SampleStream> _stream;
    std::array<StereoFrame, 512> _buffer;
    size_t _buffered = 0;
    size_t _consumed = 0;
    size_t _framesPastEnd = 0;
    // The current place is `_offset` frames after `_window[1]`; the first Next pulls frame 0 into that slot.
    std::array<StereoFrame, 4> _window;
    double _offset = 3.0;
};

}  // namespace qv
