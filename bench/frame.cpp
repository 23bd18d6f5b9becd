// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/game_app.h"
#include "game_options.h"
#include "platform/headless/headless_platform.h"

namespace {

// One frame of the console: update and software render at the game's own resolution.
void BM_ConsoleFrame(benchmark::State& state) {
    GameApp app(BenchOptions());
    if (!app.Load().empty()) {
        state.SkipWithError("content did not load");
        return;
    }
    WaitForTunes(app);
    HeadlessPlatform platform(576, 1024);
    app.Frame(platform);
    for (auto _ : state) benchmark::DoNotOptimize(app.Frame(platform));
}
BENCHMARK(BM_ConsoleFrame)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame on screen: content, pictures, audio, scene start, one frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto app = std::make_unique<GameApp>(BenchOptions());
        if (!app->Load().empty()) {
            state.SkipWithError("content did not load");
            return;
        }
        HeadlessPlatform platform(576, 1024);
        benchmark::DoNotOptimize(app->Frame(platform));
        // Closing the game (waiting for tunes still rendering in the background) is not start-up.
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
