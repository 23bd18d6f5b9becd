// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "runtime/audio/audio_dsp.h"
#include "runtime/audio/mixer.h"

namespace rt {
namespace {

// Checks the mixer by rendering short blocks and comparing samples with sums worked out by hand.
// Most tests use a fixture whose mixer is mono and runs at the clips' own rate, so one output
// sample stands for one clip frame, and constant or ramp clips make volume and position readable
// in the output. Sources are controlled through handles, and each render carries on from where the
// one before stopped, so the order of control calls and renders matters. The tests for threads and
// for stereo build their own mixers.
AudioClipPtr Constant(float value, size_t frames) {
    return AudioClip::Make("constant", std::vector<float>(frames, value));
}

// 0.00, 0.05, 0.10 ... : each sample tells where in the clip it came from.
AudioClipPtr Ramp(size_t frames) {
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i) samples[i] = 0.05f * static_cast<float>(i);
    return AudioClip::Make("ramp", samples);
}

class AudioMixer : public ::testing::Test {
protected:
    // The buffer starts at 9.0, a value outside the output range, so a sample the mixer leaves
    // unwritten or merely adds to shows up as a failure.
    std::vector<float> Render(int frames) {
        std::vector<float> out(static_cast<size_t>(frames * mixer.Channels()), 9.0f);
        mixer.Render(out.data(), frames);
        return out;
    }
    AudioSourceHandle Playing(AudioClipPtr clip, float volume = 1.0f, bool loop = false) {
        const AudioSourceHandle h = mixer.CreateSource();
        mixer.SetClip(h, std::move(clip));
        mixer.SetVolume(h, volume);
        mixer.SetLoop(h, loop);
        mixer.Play(h);
        return h;
    }

    Mixer mixer{AudioClip::kSampleRate, 1};
};

TEST_F(AudioMixer, VolumeScalesAndSilenceIsZero) {
    // With no sources the mixer must still overwrite the whole block with zeros.
    EXPECT_EQ(Render(4), std::vector<float>(4, 0.0f));
    const AudioSourceHandle h = Playing(Constant(0.5f, 100), 0.5f);
    EXPECT_FLOAT_EQ(Render(1)[0], 0.25f);
    // Volume is clamped to 1, so 2.0 reads back as 1.0. The next block is then 0.5 * 1.0 * 0.5
    // (master) = 0.25; an unclamped 2.0 would give 0.5.
    mixer.SetVolume(h, 2.0f);
    EXPECT_FLOAT_EQ(mixer.Volume(h), 1.0f);
    mixer.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(Render(1)[0], 0.25f);
}

TEST_F(AudioMixer, LoopingWrapsAndOneTimeClipsEnd) {
    const AudioSourceHandle looped = Playing(Ramp(10), 1.0f, true);
    // Twelve frames of a ten-frame loop: index 9 is the last sample (0.45), index 10 is frame 0
    // again and index 11 is frame 1, which leaves the position at frame 2.
    std::vector<float> out = Render(12);
    EXPECT_FLOAT_EQ(out[9], 0.45f);
    EXPECT_FLOAT_EQ(out[10], 0.0f);
    EXPECT_FLOAT_EQ(out[11], 0.05f);
    EXPECT_TRUE(mixer.IsPlaying(looped));
    EXPECT_NEAR(mixer.Time(looped), 2.0 / AudioClip::kSampleRate, 1e-12);

    // Clearing the loop flag in mid-play keeps the position. From frame 2 eight samples remain, so
    // index 7 holds 0.45 and index 8 is silent; reaching the end also stops the source and rewinds
    // it to 0.
    mixer.SetLoop(looped, false);
    out = Render(10);
    EXPECT_FLOAT_EQ(out[7], 0.45f);
    EXPECT_FLOAT_EQ(out[8], 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(looped));
    EXPECT_EQ(mixer.Time(looped), 0.0);
}

TEST_F(AudioMixer, StartTimeAndStop) {
    const AudioSourceHandle h = mixer.CreateSource();
    mixer.SetClip(h, Ramp(10));
    // A time set before Play is kept as the starting point: frame 4 of the ramp is 4 * 0.05 =
    // 0.20.
    mixer.SetTime(h, 4.0 / AudioClip::kSampleRate);
    mixer.Play(h);
    EXPECT_FLOAT_EQ(Render(1)[0], 0.20f);
    mixer.Stop(h);
    EXPECT_FALSE(mixer.IsPlaying(h));
    EXPECT_EQ(mixer.Time(h), 0.0);
    EXPECT_FLOAT_EQ(Render(1)[0], 0.0f);
    // A time past the end is held to the clip's length, ten frames here.
    mixer.SetTime(h, 99.0);
    EXPECT_NEAR(mixer.Time(h), 10.0 / AudioClip::kSampleRate, 1e-12);
}

TEST_F(AudioMixer, OneShotsOverlapEachOtherAndTheSource) {
    const AudioSourceHandle h = Playing(Constant(0.1f, 100), 0.5f, true);
    mixer.PlayOneShot(h, Constant(0.2f, 3));
    mixer.PlayOneShot(h, Constant(0.2f, 3), 0.5f);
    std::vector<float> out = Render(4);
    // One-shots are scaled by the source's volume as well as their own: 0.1 * 0.5 for the loop,
    // 0.2 * 0.5 and 0.2 * 0.5 * 0.5 for the one-shots. Both last three frames, so index 3 holds
    // the loop alone.
    EXPECT_FLOAT_EQ(out[0], 0.05f + 0.1f + 0.05f);
    EXPECT_FLOAT_EQ(out[3], 0.05f);
    mixer.PlayOneShot(h, Constant(0.2f, 3));
    mixer.Stop(h);
    EXPECT_FLOAT_EQ(Render(1)[0], 0.0f);  // stopping a source silences its one-shots too
}

TEST_F(AudioMixer, OneShotOnAStoppedSourcePlaysAndTheOldestGivesWay) {
    const AudioSourceHandle h = mixer.CreateSource();
    // One more than the limit is started, yet the sum below stays at kMaxOneShots voices.
    // IsPlaying speaks for the source's own clip, so it is false while one-shots sound.
    for (int i = 0; i < Mixer::kMaxOneShots + 1; ++i) mixer.PlayOneShot(h, Constant(0.01f, 100));
    EXPECT_FALSE(mixer.IsPlaying(h));
    EXPECT_NEAR(Render(1)[0], 0.01f * Mixer::kMaxOneShots, 1e-5);
}

TEST_F(AudioMixer, LoudMixesBendInsteadOfWrapping) {
    // Six full-scale sources add up to 6.0, which must come out just below or at 1.0.
    for (int i = 0; i < 6; ++i) Playing(Constant(1.0f, 100));
    const float loud = Render(1)[0];
    EXPECT_LE(loud, 1.0f);
    EXPECT_GT(loud, 0.95f);
    // Levels up to 0.8 pass unchanged and bending has begun by 0.9. The curve is the same for both
    // signs and still rises between 1.5 and 2.0, so a louder mix stays louder.
    EXPECT_FLOAT_EQ(SoftClip(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(SoftClip(-0.8f), -0.8f);
    EXPECT_LT(SoftClip(0.9f), 0.9f);
    EXPECT_FLOAT_EQ(SoftClip(-3.0f), -SoftClip(3.0f));
    EXPECT_LT(SoftClip(1.5f), SoftClip(2.0f));
}

TEST_F(AudioMixer, StaleHandlesAreIgnored) {
    const AudioSourceHandle old = Playing(Constant(0.5f, 100));
    mixer.DestroySource(old);
    // The new source must get a different handle even if it takes the old one's place; otherwise
    // SetClip and Play through the old handle would reach it.
    const AudioSourceHandle fresh = mixer.CreateSource();
    EXPECT_NE(fresh, old);
    mixer.SetClip(old, Constant(0.5f, 100));
    mixer.Play(old);
    EXPECT_FALSE(mixer.IsPlaying(old));
    EXPECT_FALSE(mixer.Clip(fresh));
    EXPECT_FLOAT_EQ(Render(1)[0], 0.0f);
    mixer.Play(AudioSourceHandle{});
    EXPECT_FALSE(mixer.IsPlaying(AudioSourceHandle{}));
}

TEST_F(AudioMixer, SourcesRunOut) {
    std::vector<AudioSourceHandle> handles;
    for (int i = 0; i < Mixer::kMaxSources; ++i) handles.push_back(mixer.CreateSource());
    // A full pool is reported by an invalid handle, and destroying a source makes room again.
    EXPECT_FALSE(mixer.CreateSource().Valid());
    mixer.DestroySource(handles[3]);
    EXPECT_TRUE(mixer.CreateSource().Valid());
}

// The device thread renders while the frame thread keeps changing things; the sanitizer builds check
// that the two never trip over each other and the output stays in range.
TEST_F(AudioMixer, AClipStillBeingMadeIsSilentAndStartsWhereAskedOnceReady) {
    std::promise<std::vector<float>> making;
    // The frame count is given up front, so length and position work before any samples exist.
    const AudioClipPtr pending = AudioClip::MakePending("late", 8, making.get_future().share());
    EXPECT_EQ(pending->Frames(), 8u);
    EXPECT_FALSE(pending->Ready());
    const AudioSourceHandle h = Playing(pending, 1.0f, true);
    mixer.SetTime(h, 2.0 / AudioClip::kSampleRate);
    // Waiting must not use up time. Had these two frames moved the position, the first sound after
    // set_value would be frame 4 (0.4) instead of frame 2 (0.2).
    EXPECT_EQ(Render(2), (std::vector<float>{0, 0}));
    EXPECT_TRUE(mixer.IsPlaying(h));
    making.set_value({0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f});
    const auto out = Render(2);
    EXPECT_FLOAT_EQ(out[0], 0.2f);
    EXPECT_FLOAT_EQ(out[1], 0.3f);
}

// The test takes no lock around Render or the control calls, so the mixer itself has to keep the
// two threads apart.
TEST(AudioMixerThreads, RenderWhileTheGameControlsSources) {
    Mixer mixer;
    const AudioClipPtr clip = AudioClip::Make("tone", std::vector<float>(500, 0.9f));
    std::atomic<bool> done = false;
    std::atomic<bool> inRange = true;
    std::thread device([&] {
        std::vector<float> out(256 * 2);
        while (!done) {
            mixer.Render(out.data(), 256);
            for (float s : out) inRange = inRange && s >= -1.0f && s <= 1.0f;
            std::this_thread::sleep_for(std::chrono::microseconds(50));  // a device asks now and then
        }
    });
    for (int i = 0; i < 500; ++i) {
        const AudioSourceHandle h = mixer.CreateSource();
        // On even passes the clip is a temporary that the test keeps no pointer to, so dropping it
        // from the mixer can coincide with a render.
        mixer.SetClip(h, i % 2 ? clip : AudioClip::Make("fresh", std::vector<float>(300, -0.9f)));
        mixer.SetLoop(h, i % 3 == 0);
        mixer.Play(h);
        mixer.PlayOneShot(h, clip);
        // When i is a multiple of 14 the source is destroyed first and then stopped, which
        // exercises a stale handle under load. Odd passes leave their source alive.
        if (i % 2 == 0) mixer.DestroySource(h);
        if (i % 7 == 0) mixer.Stop(h);
    }
    // The device loop ends only on this flag, so it must be set before join. After join inRange
    // has its final value.
    done = true;
    device.join();
    EXPECT_TRUE(inRange);
}

TEST(AudioMixerOutput, StereoCopiesAndOtherRatesResample) {
    // At half the clip rate each output frame moves two clip frames, giving 0.0, 0.1 and 0.2, each
    // written to both channels.
    Mixer stereo(AudioClip::kSampleRate / 2, 2);
    const AudioSourceHandle h = stereo.CreateSource();
    stereo.SetClip(h, Ramp(10));
    stereo.Play(h);
    std::vector<float> out(6);
    stereo.Render(out.data(), 3);
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.0f, 0.1f, 0.1f, 0.2f, 0.2f}));
}

}  // namespace
}  // namespace rt
