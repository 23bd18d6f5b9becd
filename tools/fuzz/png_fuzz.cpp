// SPDX-License-Identifier: MIT
// libFuzzer target for the picture reader and the palette check, as every picture of the game is
// loaded. libpng itself is the system's and not instrumented, so the fuzzer learns about its paths
// through extra counters: one per distinct error message and per outcome of the palette check.
#include <cstdint>
#include <functional>

#include "fuzz_support.h"
#include "runtime/graphics/png_io.h"

namespace {
constexpr size_t kCounters = 4096;
__attribute__((section("__libfuzzer_extra_counters"))) uint8_t counters[kCounters];

void Count(const std::string& outcome) {
    uint8_t& counter = counters[std::hash<std::string>{}(outcome) % kCounters];
    if (counter < 255) ++counter;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const rt::LoadResult result = rt::LoadPngFromMemory(data, size, "fuzz.png");
    fuzz::Require(result.Ok() == result.error.empty(), "a picture and an error at once, or neither");
    if (!result.Ok()) {
        Count("error " + result.error);
        return 0;
    }
    const rt::Image& image = *result.image;
    fuzz::Require(image.Width() > 0 && image.Height() > 0, "a picture without pixels");
    const auto problem = fuzz::GamePalette().CheckImage(image);
    Count(problem ? "palette " + problem->substr(0, problem->find(' ')) : "clean");
    // What was read must encode and read back to the same pixels (skipped for huge pictures, whose
    // encoding would take most of the fuzzing time).
    if (static_cast<long long>(image.Width()) * image.Height() > (1 << 20)) return 0;
    std::vector<uint8_t> encoded;
    std::string error;
    fuzz::Require(rt::EncodePng(image, &encoded, &error), "a picture that was read cannot be written");
    const rt::LoadResult again = rt::LoadPngFromMemory(encoded.data(), encoded.size(), "again.png");
    fuzz::Require(again.Ok() && *again.image == image, "a written picture does not read back the same");
    return 0;
}
