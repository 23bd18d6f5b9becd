// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/audio/envelope.h"
#include "runtime/audio/mml_parser.h"
#include "runtime/audio/oscillator.h"
#include "runtime/audio/synth_voice.h"
#include "runtime/audio/tune_renderer.h"

namespace rt {
namespace {

// Checks sound synthesis from the bottom up against values worked out by hand: envelope levels,
// oscillator waveforms, a single voice and then whole tunes. Tunes are parsed from notation by
// Known and rendered to clips, whose length, loop point and peak are measured. Expected frame
// counts rest on 44100 samples a second. Oscillators keep their phase from one sample to the next,
// so the waveform checks start from a new one each time.
TEST(AudioSynth, EnvelopeLevelsAtKnownTimes) {
    // Attack, decay, sustain level and release. With a gate of 1.0 the release falls from 0.5, so
    // halfway through, at 1.1, the level is 0.25. A gate of 0.05 ends inside the attack at level
    // 0.5, and the release starts from that level: 0.25 at 0.15 and 0 at 0.25.
    const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        double t, gate;
        float level;
    };
    const Case cases[] = {
        {-0.1, 1.0, 0.0f},  {0.0, 1.0, 0.0f},   {0.05, 1.0, 0.5f},   {0.1, 1.0, 1.0f},
        {0.15, 1.0, 0.75f}, {0.5, 1.0, 0.5f},   {1.1, 1.0, 0.25f},   {1.2, 1.0, 0.0f},
        {5.0, 1.0, 0.0f},   {0.05, 0.05, 0.5f}, {0.15, 0.05, 0.25f}, {0.25, 0.05, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(e.Level(c.t, c.gate), c.level, 1e-5) << c.t << " " << c.gate;
    EXPECT_NEAR(e.End(1.0), 1.2, 1e-6);
}

// 441 Hz at 44100 Hz is exactly 100 samples a cycle, so sample i sits at phase i / 100.
std::vector<float> Cycle(Waveform wave, float width) {
    Oscillator osc(wave);
    // Two cycles, so a later index also checks that the phase wraps: sample 175 is phase 0.75 of
    // the second cycle.
    std::vector<float> samples(200);
    for (float& s : samples) s = osc.Next(441.0, width);
    return samples;
}

TEST(AudioSynth, WaveformsAtKnownPhases) {
    struct Case {
        Waveform wave;
        float width;
        int sample;
        float value;
    };
    // The triangle rises from -1 to 1 over half a cycle and the saw over a whole one, so the saw
    // at phase 0.9 is 2 * 0.9 - 1 = 0.8. A pulse of width 0.25 rests at -1/3, because 0.25 * 1 -
    // 0.75 / 3 = 0 removes its constant offset.
    const Case cases[] = {
        {Waveform::kTriangle, 0.5f, 0, -1.0f},
        {Waveform::kTriangle, 0.5f, 25, 0.0f},
        {Waveform::kTriangle, 0.5f, 50, 1.0f},
        {Waveform::kTriangle, 0.5f, 175, 0.0f},
        {Waveform::kSaw, 0.5f, 25, -0.5f},
        {Waveform::kSaw, 0.5f, 50, 0.0f},
        {Waveform::kSaw, 0.5f, 90, 0.8f},
        {Waveform::kPulse, 0.5f, 20, 1.0f},
        {Waveform::kPulse, 0.5f, 70, -1.0f},
        {Waveform::kPulse, 0.25f, 10, 1.0f},
        {Waveform::kPulse, 0.25f, 60, -1.0f / 3.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Cycle(c.wave, c.width)[c.sample], c.value, 1e-4)
            << static_cast<int>(c.wave) << " @" << c.sample;
    }
}

TEST(AudioSynth, PulseHasNoOffsetAndStaysInRange) {
    for (float width : {0.125f, 0.25f, 0.5f, 0.75f}) {
        const std::vector<float> s = Cycle(Waveform::kPulse, width);
        double sum = 0.0;
        for (float v : s) sum += v;
        EXPECT_NEAR(sum / s.size(), 0.0, 0.02) << width;
        EXPECT_LE(*std::max_element(s.begin(), s.end()), 1.0f);
        EXPECT_GE(*std::min_element(s.begin(), s.end()), -1.0f);
    }
}

int SignChanges(double hz) {
    Oscillator noise(Waveform::kNoise);
    int changes = 0;
    float last = noise.Next(hz, 0.5f);
    // 4410 samples are a tenth of a second. Noise takes only the values 1 and -1, so a sample that
    // differs from the last is a change of sign.
    for (int i = 0; i < 4410; ++i) {
        const float s = noise.Next(hz, 0.5f);
        EXPECT_EQ(std::abs(s), 1.0f);
        changes += s != last;
        last = s;
    }
    return changes;
}

TEST(AudioSynth, NoiseRateFollowsThePitch) {
    const int low = SignChanges(130.0);
    const int high = SignChanges(2093.0);
    EXPECT_GT(low, 30);
    // The pitches are about 16 times apart; asking for 8 leaves room for the randomness of the
    // noise.
    EXPECT_GT(high, low * 8);
}

TEST(AudioSynth, VoiceSoundsForItsGateAndReleaseOnly) {
    Instrument in;
    in.envelope = {0.01f, 0.0f, 1.0f, 0.05f};
    const size_t frames = VoiceFrames(in, 0.1);
    EXPECT_NEAR(static_cast<double>(frames), 0.15 * 44100, 1.0);
    // The voice lasts 0.1 s of gate plus 0.05 s of release, about 6615 frames. The 500 extra zeros
    // show whether it writes past its end.
    std::vector<float> out(frames + 500, 0.0f);
    RenderVoice(in, {220.0, 220.0, 0.1, 1.0f}, out);
    const auto loud = [](float s) { return std::abs(s) > 0.1f; };
    // Frames 1000 to 4000 lie after the attack (441 frames) and before the gate closes at 4410.
    EXPECT_TRUE(std::any_of(out.begin() + 1000, out.begin() + 4000, loud));
    EXPECT_TRUE(std::all_of(out.begin() + frames, out.end(), [](float s) { return s == 0.0f; }));
    // The release must have nearly reached zero by the last frame, or the end would click.
    EXPECT_LT(std::abs(out[frames - 1]), 0.01f);
}

Tune Known(const std::string& text) {
    InstrumentTable shared;
    // The release is half a second long so that its handling at the end of a tune shows in the
    // clip length.
    shared["p"].envelope = {0.005f, 0.0f, 1.0f, 0.5f};
    AudioError error;
    auto tune = ParseTune(text, "known.mml", shared, &error);
    EXPECT_TRUE(tune) << error.Text();
    return tune ? *tune : Tune{};
}

TEST(AudioSynth, TuneClipLengthAndSeamlessLoop) {
    // Two whole notes at 120 beats a minute last 2 s each.
    const std::string body = "tempo: 120\n#track a\n@p o3 c1 e1\n";
    const AudioClipPtr looped = RenderTune(Known(body));
    // A looping tune is cut to its exact musical length, so repeats stay in time; the release is
    // not added as extra frames.
    EXPECT_EQ(looped->Frames(), 4u * 44100u);
    EXPECT_DOUBLE_EQ(looped->LengthSeconds(), 4.0);
    EXPECT_EQ(looped->Name(), "known");
    // Without a loop the last note's half-second release is kept at the end instead.
    EXPECT_EQ(RenderTune(Known("loop: no\n" + body))->Frames(), static_cast<size_t>(4.5 * 44100));
    // The release folded over the start: the wrap from the last sample to the first is no bigger a step
    // than the clip takes anywhere else.
    const std::span<const float> s = looped->Samples();
    float biggest = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) biggest = std::max(biggest, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), biggest);
    EXPECT_GT(std::abs(s[100]), 0.0f);  // the release of e is heard under the attack of c
}

TEST(AudioSynth, TunesPeakAtTheirVolume) {
    for (const float volume : {1.0f, 0.5f}) {
        const std::string header = "volume: " + std::to_string(volume) + "\n";
        // Two tracks play the same note at the same volume, so their samples add up. The finished
        // mix is scaled to peak at 0.95 times the tune's volume: 0.95 and 0.475 here.
        const AudioClipPtr clip = RenderTune(Known(header + "#track a\n@p v15 c1\n#track b\n@p v15 c1\n"));
        float peak = 0.0f;
        for (float s : clip->Samples()) peak = std::max(peak, std::abs(s));
        EXPECT_NEAR(peak, 0.95f * volume, 1e-3);
    }
}

}  // namespace
}  // namespace rt
