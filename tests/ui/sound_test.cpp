/*
 * Checks playback by the sounds started and the number of voices still sounding. It covers the
 * limits of the voice pool, the mixer levels kept over a restart, and stopping by index, by clip
 * or with a fade-out.
 */
#include "support/ui_test.h"
#include "ui/theme/kit.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

class SoundTest : public UiTest {
protected:
    void SetUp() override { StartUp(); }
    int Voices() { return engine->Audio().VoiceCount(); }

    Service<ISoundManager> manager;
};

TEST_F(SoundTest, AFullPoolDropsASoundAndASingletonIsNotDoubled) {
    for (int i = 0; i < 2; ++i) manager->PlaySound({.audioClip = "launch", .isSingleton = true});
    EXPECT_THAT(TakeSounds(), ElementsAre("launch"));

    const int poolSize = SoundManager::Instance()->audioSourcesCount;
    // "launch" still holds one voice, so only poolSize - 1 coins find room and the other four are
    // dropped. Stopping the coins then leaves one voice.
    for (int i = 0; i < poolSize + 3; ++i) manager->PlaySound({"coins"});
    EXPECT_EQ(Voices(), poolSize);
    manager->StopSound({"coins"});
    EXPECT_EQ(Voices(), 1);
}

TEST_F(SoundTest, TheMixerFollowsTheSettingsAlsoAfterARestart) {
    Service<IGlobalSettings>()->SetMusicOn(false);
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(engine->Audio().GroupVolume(AudioGroup::Music), -80);
        EXPECT_EQ(engine->Audio().GroupVolume(AudioGroup::Effects), 0);
        StartUp();
    }
}

TEST_F(SoundTest, AComponentIgnoresMissingEntriesAndStopsOnlyItsLast) {
    SoundComponent& sounds = kit::Sounds(*scene, {"launch", "", "coins"});
    // Indices -1 and 3 lie outside the three entries and have to pass without a sound or a
    // failure.
    for (const int index : {2, 0, -1, 1, 3}) sounds.Play(index);
    kit::Sounds(*scene, {}).Play();
    EXPECT_THAT(TakeSounds(), ElementsAre("coins", "launch"));
    // Entry 0 was played last, so stopping entry 2 changes nothing, while the plain Stop below
    // ends entry 0.
    sounds.Stop(2);
    EXPECT_EQ(Voices(), 2);
    sounds.Stop();
    EXPECT_EQ(Voices(), 1);
}

TEST_F(SoundTest, MusicThatRestartsDuringItsFadeOutKeepsPlaying) {
    SoundComponent& music = kit::Music(*scene, "music_home");
    music.Play();
    RunSeconds(1);
    music.Stop();
    RunSeconds(0.2);
    music.Play();
    // Neither this call nor the unfinished fade-out may end the restarted music.
    manager->StopPlaying();
    RunSeconds(1);
    EXPECT_EQ(Voices(), 1);
    music.Stop();
    RunSeconds(0.5);
    EXPECT_EQ(Voices(), 0);
}

}  // namespace
}  // namespace qv::test
