/*
 * Checks how music tracks fade, stop and come back, and that the sound files themselves can be
 * heard. Most tests run the game, let its time pass with Wait and then read the volume of a
 * track's source, where 0.7 is the full level. The test of the clips mixes them directly and looks
 * at the samples.
 */
#include "core/audio/audio_manager.h"
#include "core/audio/music_manager.h"
#include "support/game_test.h"

using namespace testing;

namespace {

class AudioTest : public GameTest {
protected:
    static AudioSource& Track(const char* name) { return MusicManager::manager->GetNode().Get<AudioSource>(name); }

    // The loudest sample of the next stretch of sound.
    static int Peak(platform::Mixer& mixer, int seconds) {
        // Each second takes 44100 * 2 samples of two bytes, which is why the size is doubled again
        // when it is passed on in bytes.
        std::vector<int16_t> samples(size_t(seconds) * 44100 * 2);
        mixer.Mix(reinterpret_cast<uint8_t*>(samples.data()), int(samples.size()) * 2);
        return std::ranges::max(samples);
    }
};

TEST_F(AudioTest, TracksCrossFade) {
    OpenMap();
    MusicManager::Play("game");
    Wait(0.35);
    // Both volumes move by about 1 a second: after 0.35 s the old track has fallen from 0.7 to
    // 0.35, and the new one has risen from 0 to 0.35.
    EXPECT_NEAR(Track("menu").Volume(), 0.35, 0.05);
    EXPECT_NEAR(Track("game").Volume(), 0.35, 0.05);
    // This makes 0.85 s in all, more than the 0.7 s that the whole fade takes.
    Wait(0.5);
    EXPECT_FALSE(Track("menu").IsPlaying());
    EXPECT_FLOAT_EQ(Track("game").Volume(), 0.7F);
}

TEST_F(AudioTest, ATrackThatWasFadedOutRestartsAtTheFullLevel) {
    // "menu" is left at volume 0 by its fade-out: switching music on, or coming back to the game, must make it heard.
    for (const bool comingBack : {false, true}) {
        OpenMap();
        MusicManager::Play("game");
        Wait(1);
        Player::player->music = false;
        Wait(0.1);
        EXPECT_FALSE(Track("game").IsPlaying());
        // Music is off here, so this only decides which track is heard once it is allowed again.
        MusicManager::Play("menu");
        if (comingBack) driver->SetInBackground(true);
        Player::player->music = true;
        if (comingBack) driver->SetInBackground(false);
        Wait(0.1);
        EXPECT_TRUE(Track("menu").IsPlaying()) << comingBack;
        EXPECT_FLOAT_EQ(Track("menu").Volume(), 0.7F) << comingBack;
        Quit();
    }
}

TEST_F(AudioTest, ATrackLeftHalfwayThroughItsFadeComesBackAtTheFullLevel) {
    OpenMap();
    MusicManager::Play("game");
    Wait(0.2);
    driver->SetInBackground(true);
    EXPECT_FALSE(Track("game").IsPlaying());
    driver->SetInBackground(false);
    Wait(1);
    EXPECT_TRUE(Track("game").IsPlaying());
    EXPECT_FLOAT_EQ(Track("game").Volume(), 0.7F);
}

TEST_F(AudioTest, EveryClipIsAudibleAndOnlyMusicLoops) {
    platform::Mixer mixer(options.assets, false);
    int clips = 0;
    for (const auto& file : fs::recursive_directory_iterator(options.assets / "sound")) {
        if (file.is_directory()) continue;
        const std::string clip = file.path().lexically_relative(options.assets);
        const bool music = clip.starts_with("sound/music");
        mixer.Play(clip, music, 1);
        // The upper bound stays below 32767, the largest 16-bit sample, so a clip that reaches the
        // limit fails.
        EXPECT_THAT(Peak(mixer, music ? 100 : 7), AllOf(Gt(4000), Lt(32000))) << clip;
        // After the stretch just mixed, an effect must have ended by itself, while music must
        // still be playing.
        EXPECT_EQ(mixer.IsPlaying(clip), music) << clip;
        mixer.Stop(clip);
        ++clips;
    }
    // Without the count, an empty or incomplete folder would pass the loop unnoticed.
    EXPECT_EQ(clips, 11);
}

TEST_F(AudioTest, EffectsFollowTheirSwitch) {
    Launch();
    for (const bool on : {false, true}) {
        Player::player->sfx = on;
        AudioManager::Sfx("hint");
        EXPECT_EQ(Use<Audio>().IsPlaying("sound/effects/hint.ogg"), on);
    }
}

}  // namespace
