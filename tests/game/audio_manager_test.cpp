// SPDX-License-Identifier: MIT
#include "game/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

#include "runtime/audio/audio_system.h"
#include "runtime/scene/scene.h"
#include "support/scripted_random.h"

namespace {

// Drives the AudioManager in a scene whose time moves only when a test ticks it, and reads its
// static channels back. A new tune goes onto the passive music channel and rises while the active
// one falls; when the fade is over, the new tune's channel is the active one. The start of an
// incoming tune is drawn at random, so a test scripts the draws before it begins a fade. A second
// fixture adds a mixer, so that the tests can also measure what is heard.
rt::AudioClipPtr Clip(const char* name, size_t seconds) {
    return rt::AudioClip::Make(name, std::vector<float>(seconds * rt::AudioClip::kSampleRate, 0.0f));
}

class AudioManagerTest : public ::testing::Test {
protected:
    // With a mixer the channels can be heard, not only read back.
    explicit AudioManagerTest(bool withMixer = false)
        : audio(withMixer ? std::make_unique<rt::AudioSystem>(rt::AudioClip::kSampleRate, 1) : nullptr),
          scene(rt::SceneServices{nullptr, nullptr, nullptr, nullptr, audio.get()}) {}
    // Activating and starting the scene come after the component is added, so that the manager has
    // its channels before a test body reads them.
    void SetUp() override {
        scene.Root().AddChild("Audio").AddComponent<AudioManager>();
        scene.Activate(scene.Root());
        scene.Start();
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) scene.Tick(dt);
    }
    // Declared before the scene because the scene's services take its pointer during construction;
    // it is also destroyed after the scene, which may still use it. Without a mixer it stays null.
    std::unique_ptr<rt::AudioSystem> audio;
    rt::Scene scene;
    // The lengths matter for scripted starts: 12.5 seconds lies within the 30 of combat.
    rt::AudioClipPtr town = Clip("town", 40), combat = Clip("combat", 30), dungeon = Clip("dungeon", 20);
};

TEST_F(AudioManagerTest, CreatesThreeSilentChannels) {
    EXPECT_NE(scene.Find("/Audio/Music Channel 1"), nullptr);
    EXPECT_NE(scene.Find("/Audio/Sound Channel"), nullptr);
    // Music has to go round again at its end, while an effect is heard once.
    EXPECT_TRUE(AudioManager::channel1->loop);
    EXPECT_FALSE(AudioManager::soundChannel->loop);
    EXPECT_EQ(AudioManager::activeMusic, AudioManager::channel1);
    EXPECT_FLOAT_EQ(AudioManager::channel2->volume, 0);
}

// No volume is set at the start, as a new manager's music volume is zero. The second tune
// therefore takes over the active channel at once, there being nothing audible to fade.
TEST_F(AudioManagerTest, AtVolumeZeroTheTuneIsOnlyAssignedUntilTheVolumeRises) {
    AudioManager::PlayMusic(town);
    EXPECT_EQ(AudioManager::activeMusic->clip, town);
    EXPECT_FALSE(AudioManager::activeMusic->IsPlaying());
    AudioManager::PlayMusic(combat);  // still silent: replaces the clip, no fade
    EXPECT_EQ(AudioManager::activeMusic->clip, combat);
    EXPECT_FALSE(AudioManager::fading);
    AudioManager::musicVolume(0.8f);
    EXPECT_TRUE(AudioManager::activeMusic->IsPlaying());
    EXPECT_FLOAT_EQ(AudioManager::activeMusic->volume, 0.8f);
}

TEST_F(AudioManagerTest, TheSameTuneGoesOnAndAnotherCrossFadesOverThreeSeconds) {
    AudioManager::musicVolume(1);
    AudioManager::PlayMusic(town);
    // Asking again for the tune that is already on must not start a fade.
    AudioManager::PlayMusic(town);
    EXPECT_FALSE(AudioManager::fading);

    // No integers and a single float: the one draw gives the place, 12.5 seconds, at which combat
    // comes in.
    ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{}, std::vector<float>{12.5f}));
    rt::AudioSource* before = AudioManager::activeMusic;
    AudioManager::PlayMusic(combat);
    EXPECT_TRUE(AudioManager::fading);
    EXPECT_EQ(AudioManager::passiveMusic->clip, combat);
    EXPECT_DOUBLE_EQ(AudioManager::passiveMusic->Time(), 12.5);
    EXPECT_TRUE(AudioManager::passiveMusic->IsPlaying());
    Frames(15, 0.1f);  // 1.5 s: half way
    EXPECT_NEAR(before->volume, 0.5f, 1e-4);
    EXPECT_NEAR(AudioManager::passiveMusic->volume, 0.5f, 1e-4);
    // Together 31 frames make 3.1 seconds, a little past the fade's end, since added steps of 0.1f
    // need not reach 3 exactly.
    Frames(16, 0.1f);
    EXPECT_FALSE(AudioManager::fading);
    EXPECT_EQ(AudioManager::activeMusic->clip, combat);
    EXPECT_FALSE(before->IsPlaying());
}

TEST_F(AudioManagerTest, ANewTuneDuringAFadeRestartsItTowardsTheNewest) {
    AudioManager::musicVolume(1);
    AudioManager::PlayMusic(town);
    // One draw for each of the two fades: combat starts at 0, dungeon at 3 seconds.
    ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{}, std::vector<float>{0, 3}));
    AudioManager::PlayMusic(combat);
    Frames(10, 0.1f);
    // After one second combat is already partly up. Dungeon takes its place on the passive channel
    // and has to begin again from silence.
    AudioManager::PlayMusic(dungeon);
    EXPECT_TRUE(AudioManager::fading);
    EXPECT_EQ(AudioManager::passiveMusic->clip, dungeon);
    EXPECT_FLOAT_EQ(AudioManager::passiveMusic->volume, 0);
}

TEST_F(AudioManagerTest, ChangingTheVolumeAbandonsTheFade) {
    AudioManager::musicVolume(1);
    AudioManager::PlayMusic(town);
    ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{}, std::vector<float>{0}));
    AudioManager::PlayMusic(combat);
    Frames(5, 0.1f);
    // Half a second into the fade, town is still on the active channel, so it is the tune that
    // stays and goes straight to the new volume.
    AudioManager::musicVolume(0.4f);
    EXPECT_FALSE(AudioManager::fading);
    EXPECT_EQ(AudioManager::activeMusic->clip, town);
    EXPECT_FLOAT_EQ(AudioManager::activeMusic->volume, 0.4f);
    EXPECT_FALSE(AudioManager::passiveMusic->IsPlaying());
    // Volume zero stops the channel and does not just turn it down.
    AudioManager::musicVolume(0);
    EXPECT_FALSE(AudioManager::activeMusic->IsPlaying());
}

TEST_F(AudioManagerTest, SoundVolumeSetsTheEffectsChannel) {
    AudioManager::soundVolume(0.25f);
    EXPECT_FLOAT_EQ(AudioManager::soundChannel->volume, 0.25f);
    EXPECT_FLOAT_EQ(AudioManager::soundVolume(), 0.25f);
}

TEST_F(AudioManagerTest, TheIncomingTuneNeverRisesAboveTheMusicVolume) {
    AudioManager::musicVolume(0.6f);
    AudioManager::PlayMusic(town);
    ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{}, std::vector<float>{0}));
    AudioManager::PlayMusic(combat);
    // Four seconds of a three-second fade would give 0.6 * 4 / 3 = 0.8 if the progress were not
    // capped; the volume has to end at 0.6.
    Frames(1, 4.0f);  // one long frame overshoots the fade
    EXPECT_FALSE(AudioManager::fading);
    EXPECT_EQ(AudioManager::activeMusic->clip, combat);
    EXPECT_FLOAT_EQ(AudioManager::activeMusic->volume, 0.6f);
}

// The effects channel heard through a mixer, to tell a sound played silently from none at all.
class AudioManagerMixTest : public AudioManagerTest {
protected:
    AudioManagerMixTest() : AudioManagerTest(true) {}
    // Renders the next frames and returns the highest absolute sample, so that negative peaks
    // count too. The buffer holds one float a frame, so it fits a mixer with a single output
    // channel.
    float Loudest(int frames) {
        std::vector<float> out(frames);
        audio->GetMixer().Render(out.data(), frames);
        float loudest = 0;
        for (float sample : out) loudest = std::max(loudest, std::abs(sample));
        return loudest;
    }
    // A constant level of 0.5 for a whole second: any short stretch of it is well above the
    // threshold of 0.1.
    rt::AudioClipPtr beep = rt::AudioClip::Make("beep", std::vector<float>(rt::AudioClip::kSampleRate, 0.5f));
};

TEST_F(AudioManagerMixTest, NoSoundIsPlayedAtSoundVolumeZero) {
    AudioManager::soundVolume(0);
    AudioManager::PlaySound(beep);
    AudioManager::soundVolume(1);  // a sound started silently would be heard from here on
    EXPECT_EQ(Loudest(64), 0.0f);
    // The counterpart: the same beep is heard now, so the silence before came from the volume and
    // not from a dead channel.
    AudioManager::PlaySound(beep);
    EXPECT_GT(Loudest(64), 0.1f);
}

// Tunes are made only while a music channel has them: the one playing and the one it last faded
// from are kept, and a third tune lets the oldest go.
TEST_F(AudioManagerMixTest, OnlyTheTunesOnTheMusicChannelsAreKept) {
    // These clips get their samples from the callback when they are needed, which is what InMemory
    // shows.
    const auto onDemand = [](const char* name) {
        return rt::AudioClip::MakeOnDemand(
            name, 100, [](const std::atomic<bool>&) { return std::vector<float>(100, 0.25f); });
    };
    const rt::AudioClipPtr title = onDemand("title"), map = onDemand("map"), fight = onDemand("fight");
    // The music volume is still zero here, so being assigned to a channel is enough for a tune to
    // be kept, without playing.
    AudioManager::PlayMusic(title);
    EXPECT_TRUE(title->InMemory());
    EXPECT_FALSE(map->InMemory());
    AudioManager::musicVolume(1);
    ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{}, std::vector<float>{0, 0}));
    AudioManager::PlayMusic(map);
    // The first fade must be over before the next tune: title's channel is then the passive one,
    // and fight replaces title there.
    Frames(31, 0.1f);
    EXPECT_TRUE(title->InMemory() && map->InMemory());
    AudioManager::PlayMusic(fight);
    EXPECT_FALSE(title->InMemory());
    EXPECT_TRUE(map->InMemory() && fight->InMemory());
    // The samples are waited for, so that the loudness below does not depend on how quickly they
    // are made.
    fight->Wait();
    Frames(31, 0.1f);
    // The clip's level is 0.25 and the music volume 1, so 0.2 is passed only when fight is nearly
    // or fully faded in.
    EXPECT_GT(Loudest(64), 0.2f);  // heard once made
}

}  // namespace
