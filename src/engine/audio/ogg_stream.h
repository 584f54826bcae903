#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/sample_stream.h"

struct OggVorbis_File;

namespace qv {

// A mono or stereo Ogg Vorbis file, decoded only as far as it is read.
class OggStream final : public SampleStream {
public:
    // Throws std::runtime_error naming the file if it is missing or not Ogg Vorbis.
    explicit OggStream(const std::filesystem::path& path);
    ~OggStream() override;

    double Seconds() const;
    int Rate() const override;
    size_t Read(std::span<StereoFrame> frames) override;
    void Rewind() override;

private:
    std::unique_ptr<OggVorbis_File> _file;
};

}  // namespace qv
