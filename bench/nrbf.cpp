// SPDX-License-Identifier: MIT
// Writing and reading a saved game of full size (ten characters with twenty items, 300 encounters,
// ten 128 x 128 maps), against Mono's BinaryFormatter on the same graph in the same run.
#include "nrbf/nrbf.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "../tests/nrbf/support/sample_schema.h"
#include "command_output.h"

namespace {

constexpr int kMonoIterations = 40;

struct Fixture {
    std::string problem;  // why the benchmarks cannot run, if they cannot
    std::vector<uint8_t> bytes;
    std::optional<nrbf::Graph> graph;
    double monoWriteUs = 0;
    double monoReadUs = 0;
};

// Compiles the interop program, lets it write the full-size save and time BinaryFormatter on it.
Fixture Load() {
    Fixture f;
    const auto dir = std::filesystem::temp_directory_path() / ("nrbf_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string exe = (dir / "NrbfInterop.exe").string();
    const std::string save = (dir / "full.bin").string();
    const std::string sources = std::string(QUORVIK_SOURCE_DIR) + "/tests/nrbf/interop/*.cs";
    if (std::system(("mcs -nologo -out:" + exe + " " + sources + " >/dev/null 2>&1").c_str()) != 0) {
        f.problem = "cannot compile the interop program: is Mono installed (tools/bootstrap.sh)?";
        return f;
    }
    std::istringstream timings(
        CommandOutput("mono " + exe + " bench " + std::to_string(kMonoIterations) + " " + save));
    std::string label;
    timings >> label >> f.monoWriteUs >> label >> f.monoReadUs;
    std::ifstream in(save, std::ios::binary);
    f.bytes.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove_all(dir);
    auto graph = nrbf::ReadGraph(f.bytes, nrbf::sample::SampleSchema());
    if (!graph.ok() || f.monoWriteUs <= 0) {
        f.problem = graph.ok() ? "Mono gave no timings" : graph.error().ToString();
        return f;
    }
    auto ours = nrbf::WriteGraph(*graph);
    if (!ours.ok() || *ours != f.bytes) f.problem = "our bytes differ from BinaryFormatter's";
    f.graph.emplace(std::move(*graph));
    return f;
}

const Fixture& Shared() {
    static const Fixture fixture = Load();
    return fixture;
}

template <class Body>
void Measure(benchmark::State& state, double monoUs, Body body) {
    const Fixture& f = Shared();
    if (!f.problem.empty()) return state.SkipWithError(f.problem.c_str());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) body(f);
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    const double ourUs = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["mono_us"] = monoUs;
    state.counters["speedup"] = monoUs / ourUs;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}

void BM_WriteFullSave(benchmark::State& state) {
    Measure(state, Shared().monoWriteUs, [&](const Fixture& f) {
        auto bytes = nrbf::WriteGraph(*f.graph);
        benchmark::DoNotOptimize(bytes);
    });
}

// As a save manager that keeps its buffer writes: the pages stay mapped from one save to the next.
void BM_WriteFullSaveIntoKeptBuffer(benchmark::State& state) {
    std::vector<uint8_t> buffer;
    Measure(state, Shared().monoWriteUs, [&](const Fixture& f) {
        auto status = nrbf::WriteGraph(*f.graph, buffer);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(buffer.data());
    });
}

void BM_ReadFullSave(benchmark::State& state) {
    Measure(state, Shared().monoReadUs, [&](const Fixture& f) {
        auto graph = nrbf::ReadGraph(f.bytes, f.graph->shared_schema());
        benchmark::DoNotOptimize(graph);
    });
}

BENCHMARK(BM_WriteFullSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteFullSaveIntoKeptBuffer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadFullSave)->Unit(benchmark::kMicrosecond);

}  // namespace
