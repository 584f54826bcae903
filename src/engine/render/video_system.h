#pragma once

namespace qv {

// Keeps SDL's video running for as long as it exists.
class VideoSystem {
public:
    enum class Output { Display, Offscreen };

    // Raises an error, worded for the player, when there is no such output.
    explicit VideoSystem(Output output);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();
};

}  // namespace qv
