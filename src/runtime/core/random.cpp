// SPDX-License-Identifier: MIT
#include "runtime/core/random.h"

namespace rt {

namespace {
std::shared_ptr<RandomSource>& Current() {
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandom>(std::random_device{}());
    return source;
}
}  // namespace

// Lemire's nearly divisionless method on the 128-bit product, as libstdc++ downscales a 64-bit engine.
int UniformInt(std::mt19937_64& engine, int min, int max) {
    const uint64_t range = static_cast<uint64_t>(max) - static_cast<uint64_t>(min) + 1;  // never 0 for int
    unsigned __int128 product = static_cast<unsigned __int128>(engine()) * range;
    uint64_t low = static_cast<uint64_t>(product);
    if (low < range) {
        const uint64_t threshold = -range % range;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(engine()) * range;
            low = static_cast<uint64_t>(product);
        }
    }
    return static_cast<int>(static_cast<uint64_t>(product >> 64) + static_cast<uint64_t>(min));
}

// generate_canonical<float, 24> takes one 64-bit draw, turned to float and scaled by 2^-64.
float UniformFloat(std::mt19937_64& engine, float min, float max) {
    constexpr float kRange = 18446744073709551616.0f;  // 2^64
    float canonical = static_cast<float>(engine()) / kRange;
    if (canonical >= 1.0f) canonical = std::nextafter(1.0f, 0.0f);
    return canonical * (max - min) + min;
}

RandomSource& Random::Source() { return *Current(); }
void Random::SetSource(std::shared_ptr<RandomSource> source) { Current() = std::move(source); }

}  // namespace rt
