/*
 * Tests playback in two layers: sources and their mixer run on simulated time passed to Advance,
 * while the sample mixer is judged by the frames it renders. AudioTest uses a silent output with
 * three voices, so a test decides exactly when a sound ends. SampleMixerTest feeds generated tones
 * through Render and gathers the result in one long recording. A sound belongs to its source, so a
 * test must hold on to a source for as long as its sound should last.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sample_mixer.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Resolved from the running binary, so the working directory does not matter, but the assets
// folder has to lie beside the executable.
std::filesystem::path SoundsFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / "sounds";
}

class AudioTest : public ::testing::Test {
protected:
    // The source comes back by value and its sound ends with it, so a result that is not stored
    // falls silent at the end of the statement.
    AudioSource Playing(const std::string& clip, AudioSettings settings = {}) {
        AudioSource source(mixer);
        source.SetClip(clip);
        source.SetSettings(settings);
        source.Play();
        return source;
    }

    AudioMixer mixer{SoundsFolder(), AudioOutput::Silent, /*voiceLimit=*/3};
    // Has to stay below mixer: members are initialised in order of declaration, and this one reads
    // the clip from the mixer.
    const double length = mixer.ClipLength("coins");
};

TEST_F(AudioTest, ASoundLastsItsLengthOverItsPitchAndStandsStillInAPause) {
    const AudioSource plain = Playing("coins");
    const AudioSource octaveUp = Playing("coins", {.pitch = 2.0f});
    // At pitch 2 the clip lasts 0.5 of its length. The unpaused steps add up to 0.49, 0.51, 0.99
    // and 1.01 lengths, just before and just after each end, and the ten lengths spent in the
    // pause count for nothing.
    mixer.Advance(length * 0.49);
    mixer.SetPaused(true);
    mixer.Advance(length * 10);
    mixer.SetPaused(false);
    EXPECT_TRUE(octaveUp.IsPlaying());
    mixer.Advance(length * 0.02);
    EXPECT_FALSE(octaveUp.IsPlaying());
    mixer.Advance(length * 0.48);
    EXPECT_TRUE(plain.IsPlaying());
    mixer.Advance(length * 0.02);
    EXPECT_FALSE(plain.IsPlaying());
}

TEST_F(AudioTest, ALoopThatIsSwitchedOffFinishesItsRound) {
    AudioSource source = Playing("coins", {.loop = true});
    // Halfway through the sixth round. With looping off, 5.9 lengths still lie inside that round
    // and 6.1 lie beyond it.
    mixer.Advance(length * 5.5);
    source.SetLoop(false);
    mixer.Advance(length * 0.4);
    EXPECT_TRUE(source.IsPlaying());
    mixer.Advance(length * 0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PlayReplacesWhileOneShotsPileUpAndNeverLoop) {
    std::vector<std::string> played;
    mixer.onClipPlayed = [&](const std::string& clip, const AudioSettings&) { played.push_back(clip); };
    AudioSource source = Playing("coins", {.loop = true});
    source.PlayOneShot("button");
    // The second Play takes the place of the looping voice and leaves the one-shot alone, hence
    // two voices rather than three.
    source.Play();
    source.SetVolume(0.5f);
    EXPECT_EQ(mixer.VoiceCount(), 2);
    // Long enough for the one-shot to run out. It does not inherit the loop setting of its source,
    // so only the looping clip is left.
    mixer.Advance(10);
    EXPECT_EQ(mixer.VoiceCount(), 1);
    source.PlayOneShot("button");
    // Stop ends the one-shot as well as the main sound. Neither Stop nor SetVolume adds an entry
    // to the list of played clips.
    source.Stop();
    EXPECT_EQ(mixer.VoiceCount(), 0);
    EXPECT_THAT(played, ElementsAre("coins", "button", "coins", "button"));
}

TEST_F(AudioTest, AtTheVoiceLimitTheOldestOfTheLeastImportantGivesWay) {
    // A lower number is more important. These three fill the limit, so the sound of priority 192
    // is refused, while the later one of default priority displaces the older of its two equals
    // and not the still older music.
    const AudioSource music = Playing("coins", {.priority = 0});
    const AudioSource older = Playing("coins");
    const AudioSource newer = Playing("coins");
    EXPECT_FALSE(Playing("coins", {.priority = 192}).IsPlaying());
    EXPECT_TRUE(older.IsPlaying());

    const AudioSource newest = Playing("coins");
    EXPECT_FALSE(older.IsPlaying());
    EXPECT_TRUE(music.IsPlaying() && newer.IsPlaying() && newest.IsPlaying());
}

TEST_F(AudioTest, ASoundMovesWithItsSourceAndEndsWithIt) {
    AudioSource kept = Playing("button");
    {
        AudioSource first = Playing("coins");
        // Assigning ends the button sound that kept held and hands over the coins. The emptied
        // first then dies without stopping them, which leaves one voice.
        kept = std::move(first);
    }
    EXPECT_TRUE(kept.IsPlaying());
    EXPECT_EQ(mixer.VoiceCount(), 1);
    { const AudioSource last = std::move(kept); }
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST_F(AudioTest, AMissingClipIsNamed) {
    EXPECT_FALSE(mixer.HasClip("kazoo"));
    // The call is wrapped in a lambda because the matcher has to run it itself to catch the
    // exception.
    EXPECT_THAT([&] { Playing("kazoo"); }, ThrowsMessage<std::runtime_error>(HasSubstr("kazoo")));
}

TEST(AudioDeviceTest, SourcesWorkWithOrWithoutADeviceAndOutliveTheMixer) {
    for (const std::string driver : {"dummy", "no-such-driver"}) {
        // SDL takes its driver from the environment, so the variable is set before the mixer is
        // built and removed right after, to keep it from later tests.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        auto mixer = std::make_unique<AudioMixer>(SoundsFolder(), AudioOutput::Device);
        unsetenv("SDL_AUDIODRIVER");
        EXPECT_EQ(mixer->HasDevice(), driver == "dummy");

        AudioSource source(*mixer);
        source.SetClip("music_home");
        source.Play();
        mixer->Advance(1);
        EXPECT_TRUE(source.IsPlaying());

        // The source now refers to a mixer that is gone. Its calls must still be harmless, and
        // Play must leave it not playing.
        mixer.reset();
        source.SetVolume(0.5f);
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
    }
}

constexpr int kRate = 8000;

float Sine(double hertz, size_t frame, int rate = kRate) {
    return static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hertz * frame / rate));
}

// One second of 100 Hz, handed out in odd pieces as a decoder would.
class Tone final : public SampleStream {
public:
    explicit Tone(int rate = kRate) : _rate(rate) {}
    int Rate() const override { return _rate; }
    void Rewind() override { _next = 0; }
    size_t Read(std::span<StereoFrame> frames) override {
        // At most 37 frames a call, so a reader has to ask repeatedly. At the end of the second
        // the count is 0, which signals the end until Rewind.
        const size_t count = std::min({frames.size(), size_t{37}, _rate - _next});
        for (StereoFrame& frame : frames.first(count)) frame.left = frame.right = Sine(100, _next++, _rate);
        return count;
    }

private:
    int _rate;
    size_t _next = 0;
};

class SampleMixerTest : public ::testing::Test {
protected:
    void Render(size_t frames) {
        std::vector<StereoFrame> block(frames);
        mixer.Render(block);
        // Both channels of a Tone are equal, so the left one is enough. Blocks are appended, which
        // makes an index in heard a frame number since the start.
        for (const StereoFrame& frame : block) heard.push_back(frame.left);
    }

    float Peak(size_t from) const {
        // The projection only steers the comparison: max returns the sample itself, which may be
        // negative, hence the outer abs. There must be at least one sample after `from`.
        return std::abs(
            std::ranges::max(std::span(heard).subspan(from), {}, [](float x) { return std::abs(x); }));
    }

    SampleMixer mixer{kRate};
    std::vector<float> heard;
};

TEST_F(SampleMixerTest, ALoopComesOutAsOneUnbrokenToneAtItsPitchAndGain) {
    // Each output frame advances the source by 4000 / 8000 * 1.5 = 0.75 frames, giving 150 Hz. A
    // round lasts about 5333 output frames, so the 15360 rendered ones cross the seam twice.
    mixer.Start(1, std::make_unique<Tone>(kRate / 2), {.gain = 0.5f, .pitch = 1.5f, .loop = true});
    for (int block = 0; block < 30; ++block) Render(512);
    for (size_t i = 2; i < heard.size(); ++i)
        ASSERT_NEAR(heard[i], 0.5f * Sine(150, i), 1e-3) << "frame " << i;
}

TEST_F(SampleMixerTest, PauseGainAndStopGlideAndAPauseKeepsThePlace) {
    mixer.Start(1, std::make_unique<Tone>(), {});
    Render(100);  // ends on a crest, as the later steps do
    mixer.SetPaused(true);
    // Two seconds are longer than the tone itself. Had it run on during the pause, nothing would
    // be left to hear after resuming.
    Render(2 * kRate);
    EXPECT_EQ(Peak(200), 0.0f);

    mixer.SetPaused(false);
    Render(400);
    EXPECT_NEAR(Peak(heard.size() - 100), 0.5f, 0.01f);
    mixer.Update(1, {.gain = 0.4f});
    Render(400);
    // 0.5 * 0.4 = 0.2. The last 100 frames cover more than one period of 80, so they contain a
    // crest.
    EXPECT_NEAR(Peak(heard.size() - 100), 0.2f, 0.01f);
    mixer.Stop(1);
    Render(400);
    EXPECT_EQ(Peak(heard.size() - 100), 0.0f);

    // The tone itself moves by at most 0.04 a frame.
    for (size_t i = 1; i < heard.size(); ++i) ASSERT_NEAR(heard[i], heard[i - 1], 0.05f) << "frame " << i;
}

TEST_F(SampleMixerTest, APileOfSoundsIsTurnedDownAndTheLevelRecovers) {
    // Eight tones in phase would add up to a peak of 4.0. Only the first loops, so after one
    // second it plays alone and the reduced level has to climb back to 0.5.
    for (int id = 0; id < 8; ++id) mixer.Start(id, std::make_unique<Tone>(), {.loop = id == 0});
    Render(kRate);
    EXPECT_LT(Peak(0), 1.0f);
    EXPECT_GT(Peak(0), 0.8f);
    Render(kRate);
    EXPECT_NEAR(Peak(heard.size() - 100), 0.5f, 0.01f);
}

}  // namespace
}  // namespace qv
