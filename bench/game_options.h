// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

#include "app/game_app.h"

// The real game's content, headless, with a user folder of the benchmarks' own and a fixed seed.
inline AppOptions BenchOptions() {
    AppOptions options;
    options.headless = true;
    options.dataDir = QUORVIK_SOURCE_DIR "/data";
    options.userDir = (std::filesystem::temp_directory_path() / "quorvik_bench_user").string();
    options.seed = 1;
    return options;
}

// Tunes render on threads of their own for a while after loading; a frame is timed once they are done.
inline void WaitForTunes(GameApp& app) {
    for (const std::string& name : app.Audio().Library().Names()) app.Audio().Library().Find(name)->Wait();
}
