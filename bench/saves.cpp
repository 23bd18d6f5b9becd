// SPDX-License-Identifier: MIT
// Saving and loading a game of the real content through the save manager (records, encoding, the
// file), without and with the flush to disk, against Mono's BinaryFormatter on the same file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_app.h"
#include "command_output.h"
#include "game/persistence/save_manager.h"
#include "game/world/party.h"
#include "runtime/storage/persistent_files.h"

namespace {

namespace fs = std::filesystem;

// Times the save manager on slot 0 of a real game. The first benchmark to ask for the shared
// fixture loads the content headless under a temporary user folder named after the process, saves
// once, and has Mono time its own write and read of that file. A failure on the way is kept as
// text, and each benchmark skips with it instead of timing anything. Otherwise the benchmark times
// its loop and reports its figures beside Mono's.
struct Fixture {
    fs::path user;
    std::unique_ptr<GameApp> app;
    std::string problem;
    double monoWriteUs = 0, monoReadUs = 0;
};

// The records are compiled to a library first because the program is linked against it; `&&` stops
// the chain at the first step that fails.
void TimeMono(Fixture& f) {
    const fs::path dir = f.user / "mono";
    fs::create_directories(dir);
    const std::string sources = std::string(QUORVIK_SOURCE_DIR) + "/tests/e2e/save_interop/";
    const std::string build = "cd '" + dir.string() + "' && mcs -nologo -target:library -out:Quorvik.dll '" +
                              sources + "SaveState.cs' && mcs -nologo -r:Quorvik.dll -out:SaveInterop.exe '" +
                              sources + "SaveInterop.cs' >/dev/null 2>&1";
    if (std::system(build.c_str()) != 0) {
        f.problem = "cannot compile the C# records: is Mono installed (tools/bootstrap.sh)?";
        return;
    }
    std::istringstream timings(CommandOutput("mono '" + (dir / "SaveInterop.exe").string() + "' bench 200 '" +
                                             SaveManager::pathes[0] + "'"));
    std::string label;
    // The output is read as label, write time, label, read time. Empty output leaves both times at
    // 0, which the check below turns into a problem.
    timings >> label >> f.monoWriteUs >> label >> f.monoReadUs;
    if (f.monoWriteUs <= 0) f.problem = "Mono gave no timings";
}

Fixture Load() {
    Fixture f;
    f.user = fs::temp_directory_path() / ("quorvik_bench_saves_" + std::to_string(::getpid()));
    fs::create_directories(f.user);
    AppOptions options;
    options.headless = true;
    options.dataDir = QUORVIK_SOURCE_DIR "/data";
    options.userDir = f.user.string();
    f.app = std::make_unique<GameApp>(options);
    const auto problems = f.app->Load();
    if (!problems.empty()) {
        f.problem = problems.front();
        return f;
    }
    // This save must come before TimeMono, whose program is given the path of slot 0.
    SaveManager::saveSlot = 0;
    if (!SaveManager::Save()) f.problem = SaveManager::lastSaveError;
    if (f.problem.empty()) TimeMono(f);
    return f;
}

Fixture& Shared() {
    static Fixture fixture = Load();
    return fixture;
}

// How many times longer BinaryFormatter takes than we do, by wall clock, beside its own time.
void Report(benchmark::State& state, double monoUs, std::chrono::steady_clock::time_point start) {
    // Wall time over iterations: 5000 us for 100 iterations is 50 us each, and a Mono time of 200
    // us then gives a ratio of 4.
    const double ourUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(fs::file_size(SaveManager::pathes[0]));
    state.counters["mono_us"] = monoUs;
    state.counters["mono_ratio"] = monoUs / ourUs;
}

void BM_Save(benchmark::State& state) {
    Fixture& f = Shared();
    if (!f.problem.empty()) return state.SkipWithError(f.problem.c_str());
    // Without the flush, the cost of the records, the encoding and the file alone.
    struct RealCallsBack {
        // The copy is taken before the stub goes in, and the destructor puts it back on the early
        // error return too, so the stub cannot reach a later run.
        rt::FileCalls real = rt::FileCalls::Current();
        ~RealCallsBack() { rt::FileCalls::Current() = real; }
    } realCallsBack;
    // Returning 0 tells the caller that the flush succeeded.
    if (state.range(0) == 0) rt::FileCalls::Current().fsync = [](int) { return 0; };
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        if (!SaveManager::Save()) return state.SkipWithError(SaveManager::lastSaveError.c_str());
    Report(state, f.monoWriteUs, start);
}
BENCHMARK(BM_Save)->ArgName("flush")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    Fixture& f = Shared();
    if (!f.problem.empty()) return state.SkipWithError(f.problem.c_str());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        if (!SaveManager::Load(0)) return state.SkipWithError("the slot did not load");
    Report(state, f.monoReadUs, start);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

}  // namespace
