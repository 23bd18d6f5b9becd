// SPDX-License-Identifier: MIT
// What a bestiary file of one null run costs to read at start-up: a stream of some 150 bytes can
// claim millions of nulls. Reports the time per read and the most memory held while reading.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "game/persistence/bestiary_file.h"
#include "nrbf/nrbf.h"

namespace {

std::atomic<size_t> held{0};
std::atomic<size_t> peak{0};

void Count(void* block) {
    const size_t now = held += malloc_usable_size(block);
    size_t top = peak.load();
    while (now > top && !peak.compare_exchange_weak(top, now)) {
    }
}

}  // namespace

// Every allocation of this program is counted, so the figure is what reading really holds.
void* operator new(size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    Count(block);
    return block;
}

void operator delete(void* block) noexcept {
    if (!block) return;
    held -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }

namespace {

// The bestiary stream with its monster list replaced by one run of `nulls` nulls.
std::vector<uint8_t> BestiaryOfNulls(int32_t nulls) {
    nrbf::Stream stream = *nrbf::ReadStream(*EncodeBestiary({"Orc"}));
    for (nrbf::Record& record : stream.records) {
        if (nrbf::ArrayRecord* array = record.Array()) {
            array->lengths = {nulls};
            array->elements = {
                nrbf::Record{{}, nrbf::NullRecord{nrbf::RecordType::kObjectNullMultiple, nulls}}};
        }
    }
    return *nrbf::WriteStream(stream);
}

void BM_ReadBestiaryOfNulls(benchmark::State& state) {
    const auto bytes = BestiaryOfNulls(static_cast<int32_t>(state.range(0)));
    bool read = false;
    size_t most = 0;
    for (auto _ : state) {
        const size_t before = held.load();
        peak = before;
        auto names = DecodeBestiary(bytes);
        most = std::max(most, peak.load() - before);
        read = names.ok();
        benchmark::DoNotOptimize(names);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.counters["peak_bytes"] = static_cast<double>(most);
    state.counters["read"] = read ? 1 : 0;
}

// A bestiary as players have them, for the cost of reading names rather than nulls.
void BM_ReadBestiaryOfNames(benchmark::State& state) {
    std::vector<std::string> names;
    for (int i = 0; i < state.range(0); ++i) names.push_back("Monster of kind " + std::to_string(i));
    const auto bytes = *EncodeBestiary(names);
    for (auto _ : state) {
        auto read = DecodeBestiary(bytes);
        benchmark::DoNotOptimize(read);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK(BM_ReadBestiaryOfNulls)
    ->Arg(1 << 16)
    ->Arg(1 << 20)
    ->Arg(1 << 24)
    ->Arg((1 << 24) + 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadBestiaryOfNames)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
