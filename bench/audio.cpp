// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <vector>

#include "runtime/audio/mixer.h"
#include "runtime/audio/mml_parser.h"
#include "runtime/audio/tune_renderer.h"

namespace {

// The audio thread's whole job: one device buffer with music on two channels and a handful of effects.
void BM_MixerRender(benchmark::State& state) {
    rt::Mixer mixer;
    const auto clip = rt::AudioClip::Make("noise", std::vector<float>(rt::AudioClip::kSampleRate, 0.1f));
    for (int i = 0; i < 2; ++i) {
        const rt::AudioSourceHandle music = mixer.CreateSource();
        mixer.SetClip(music, clip);
        mixer.SetLoop(music, true);
        mixer.Play(music);
    }
    const rt::AudioSourceHandle effects = mixer.CreateSource();
    std::vector<float> out(1024 * 2);
    int buffers = 0;
    for (auto _ : state) {
        if (++buffers % 8 == 0) mixer.PlayOneShot(effects, clip);  // a fresh effect about five times a second
        mixer.Render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixerRender);

// Start-up cost of one tune: ten seconds of four busy tracks.
void BM_RenderTune(benchmark::State& state) {
    rt::InstrumentTable shared;
    shared["p"] = rt::Instrument{};
    shared["t"].wave = rt::Waveform::kTriangle;
    shared["n"].wave = rt::Waveform::kNoise;
    const char* text =
        "tempo: 120\n#track a\n@p l8 [c d e f g a b >c<]10\n#track b\n@t o2 l4 [c g]10\n"
        "#track c\n@p o4 l16 [c e g e]20\n#track d\n@n o8 l8 [c]80\n";
    rt::AudioError error;
    const auto tune = rt::ParseTune(text, "bench.mml", shared, &error);
    for (auto _ : state) benchmark::DoNotOptimize(rt::RenderTune(*tune));
}
BENCHMARK(BM_RenderTune)->Unit(benchmark::kMillisecond);

}  // namespace
