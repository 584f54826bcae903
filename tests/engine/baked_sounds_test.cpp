/*
 * Decodes the sound files beside the test binary and holds their levels to fixed limits. Decode
 * splits them by file name into effects and music, and the two level helpers turn stretches of
 * frames into decibels, where a sample of 1.0 is 0 dB. One test then judges the effects by their
 * edges and loudness, the other the music by its evenness and by how its end meets its start.
 */
#include <gtest/gtest.h>

#include "engine/audio/ogg_stream.h"

namespace qv {
namespace {

// The stretches below are fractions of this rate, cut to whole frames: kRate / 100 is 441 frames
// or 10 ms, kRate / 1000 is 44.
constexpr size_t kRate = 44100;

struct Clip {
    std::string name;
    std::vector<StereoFrame> frames;
};

std::vector<Clip> Decode(bool music) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / "sounds";
    std::vector<Clip> clips;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().stem();
        // Keeps the music when music is true and everything else when it is false.
        if (name.starts_with("music_") != music) continue;
        OggStream stream(file.path());
        Clip& clip = clips.emplace_back(name, std::vector<StereoFrame>{});
        std::array<StereoFrame, 1024> piece;
        // A count of 0 ends the stream. Only the first count frames of piece are new; the rest is
        // left over from earlier reads.
        while (const size_t count = stream.Read(piece)) {
            clip.frames.insert(clip.frames.end(), piece.begin(), piece.begin() + count);
        }
    }
    return clips;
}

// Takes the larger peak of the two channels: 0.5 gives about -6 dB. Pure silence gives minus
// infinity, which passes an upper limit and fails a lower one.
double PeakDecibels(std::span<const StereoFrame> frames) {
    float peak = 0;
    for (const auto& [left, right] : frames) peak = std::max({peak, std::abs(left), std::abs(right)});
    return 20 * std::log10(peak);
}

// The mean power of each successive stretch of `window` frames.
std::vector<double> LevelsInDecibels(std::span<const StereoFrame> frames, size_t window) {
    std::vector<double> levels;
    // A remainder shorter than the window is dropped, so a clip shorter than one window yields no
    // level at all.
    for (size_t start = 0; start + window <= frames.size(); start += window) {
        double sum = 0;
        for (const auto& [left, right] : frames.subspan(start, window)) sum += left * left + right * right;
        // Power takes a factor of 10, not 20, and is averaged over both channels: a constant 0.5
        // gives 0.25, about -6 dB.
        levels.push_back(10 * std::log10(sum / (2 * window)));
    }
    return levels;
}

TEST(BakedSounds, EffectsStartAtOnceEndInSilenceAndAreAlikeInLoudness) {
    const std::vector<Clip> clips = Decode(/*music=*/false);
    ASSERT_FALSE(clips.empty());
    for (const Clip& clip : clips) {
        SCOPED_TRACE(clip.name);
        const std::span frames(clip.frames);
        const double peak = PeakDecibels(frames);
        EXPECT_LT(peak, -1.0);
        // Within 10 ms the sound must come within 40 dB of its peak, so there is no silent
        // lead-in. Yet its first frame must stay below 0.01, and its last ones below 0.001, so
        // that neither edge clicks.
        EXPECT_GT(PeakDecibels(frames.first(kRate / 100)), peak - 40);
        EXPECT_LT(PeakDecibels(frames.first(1)), -40.0);
        EXPECT_LT(PeakDecibels(frames.last(kRate / 1000)), -60.0);

        // Judged by the loudest tenth of a second, so a long fading tail does not make an effect
        // count as soft.
        const double loudest = std::ranges::max(LevelsInDecibels(frames, kRate / 10));
        EXPECT_GT(loudest, -34.0);
        EXPECT_LT(loudest, -15.0);
    }
}

TEST(BakedSounds, MusicIsLongQuietEvenAndHasNoSeam) {
    const std::vector<Clip> clips = Decode(/*music=*/true);
    ASSERT_FALSE(clips.empty());
    for (const auto& [name, frames] : clips) {
        SCOPED_TRACE(name);
        // Stops the test here if the piece is too short, since the slices below need their frames.
        // 45 seconds give at least eleven windows of 4 seconds.
        ASSERT_GE(frames.size(), 45 * kRate);
        EXPECT_LT(PeakDecibels(frames), -6.0);

        const auto [softest, loudest] = std::ranges::minmax(LevelsInDecibels(frames, 4 * kRate));
        EXPECT_LT(loudest, -24.0);
        EXPECT_LT(loudest - softest, 9.0);

        // The last notes ring on across the seam: no hole on either side of it, and no step in it.
        const double before = PeakDecibels(std::span(frames).last(kRate / 200));
        EXPECT_GT(before, -55.0);
        // At most 6 dB softer than the end, which is about half its amplitude.
        EXPECT_GT(PeakDecibels(std::span(frames).first(kRate / 200)), before - 6);
        // When the piece loops, the first frame follows the last. Their difference is measured as
        // a clip of one frame and must stay below about 0.003.
        const StereoFrame step{frames.front().left - frames.back().left,
                               frames.front().right - frames.back().right};
        EXPECT_LT(PeakDecibels({&step, 1}), -50.0);
    }
}

}  // namespace
}  // namespace qv
