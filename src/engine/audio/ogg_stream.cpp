/*
 * Decodes a Vorbis file to stereo float frames through libvorbisfile, whose handle also keeps the
 * read position.
 */
#include "engine/audio/ogg_stream.h"

#include <fmt/format.h>

#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace qv {

OggStream::OggStream(const std::filesystem::path& path) : _file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), _file.get()) != 0) {
        throw std::runtime_error(
            fmt::format("Sound '{}' is missing or unreadable: {}", path.stem().string(), path.string()));
    }
}

OggStream::~OggStream() {
    // Closes the file and frees the decoder's buffers; the unique_ptr frees only the struct.
    ov_clear(_file.get());
}

double OggStream::Seconds() const {
    return ov_time_total(_file.get(), -1);
}

int OggStream::Rate() const {
    return static_cast<int>(ov_info(_file.get(), -1)->rate);
}

size_t OggStream::Read(std::span<StereoFrame> frames) {
    float** channels = nullptr;
    // OV_HOLE reports a gap in the data; reading again carries on after it, so a damaged spot does
    // not end the sound.
    long count = OV_HOLE;
    while (count == OV_HOLE)
        count = ov_read_float(_file.get(), &channels, static_cast<int>(frames.size()), nullptr);
    // Other errors are negative and count as the end, like 0.
    if (count <= 0) return 0;

    const float* left = channels[0];
    // Mono plays on both sides.
    const float* right = ov_info(_file.get(), -1)->channels > 1 ? channels[1] : left;
    for (long i = 0; i < count; ++i) frames[i] = {left[i], right[i]};
    return static_cast<size_t>(count);
}

void OggStream::Rewind() {
    ov_pcm_seek(_file.get(), 0);
}

}  // namespace qv
