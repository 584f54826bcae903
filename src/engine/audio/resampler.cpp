/*
 * Slides a four-frame window along a buffered stream and interpolates between its middle two
 * frames.
 */
#include "engine/audio/resampler.h"

namespace qv {
namespace {

// The Catmull-Rom curve from b (t = 0) to c (t = 1).
float Interpolate(float a, float b, float c, float d, float t) {
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

StereoFrame Resampler::Next(double step, bool loop) {
    // At step 1.5, successive calls shift by 3, 1 and 2 frames and read at t = 0, 0.5 and 0.
    for (; _offset >= 1.0; _offset -= 1.0) _window = {_window[1], _window[2], _window[3], Pull(loop)};
    const auto t = static_cast<float>(_offset);
    _offset += step;
    const auto& [a, b, c, d] = _window;
    return {Interpolate(a.left, b.left, c.left, d.left, t),
            Interpolate(a.right, b.right, c.right, d.right, t)};
}

StereoFrame Resampler::Pull(bool loop) {
    if (_consumed == _buffered) {
        _consumed = 0;
        _buffered = _stream->Read(_buffer);
        if (_buffered == 0 && loop) {
            _stream->Rewind();
            _buffered = _stream->Read(_buffer);
        }
    }
    if (_buffered > 0) return _buffer[_consumed++];
    // Silence pushes the last real frames through the window before HasEnded turns true.
    ++_framesPastEnd;
    return {};
}

}  // namespace qv
