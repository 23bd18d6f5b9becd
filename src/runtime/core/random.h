// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>

namespace rt {

// Every random draw of the game goes through one injectable source so tests can script the draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An integer in [min, max); min when max <= min.
    virtual int Range(int min, int max) = 0;
    // A float in [min, max], both ends included.
    virtual float RangeFloat(float min, float max) = 0;
};

// The draws of std::uniform_int_distribution and std::uniform_real_distribution<float> as GCC's
// library makes them from a 64-bit engine, written out so that every standard library draws the same
// numbers from the same seed (the browser build's libc++ maps engine output to a range its own way).
// UniformInt includes `max`; UniformFloat draws in [min, max), as the distribution does.
int UniformInt(std::mt19937_64& engine, int min, int max);
float UniformFloat(std::mt19937_64& engine, float min, float max);

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}
    int Range(int min, int max) override {
        if (max <= min) return min;
        return UniformInt(engine_, min, max - 1);
    }
    float RangeFloat(float min, float max) override {
        if (max <= min) return min;
        return UniformFloat(engine_, min, std::nextafter(max, max + 1.0f));
    }

private:
    std::mt19937_64 engine_;
};

// The process-wide source; the app installs a seeded one, tests install scripted ones.
class Random {
public:
    static RandomSource& Source();
    static void SetSource(std::shared_ptr<RandomSource> source);
    static int Range(int min, int max) { return Source().Range(min, max); }
    static float RangeFloat(float min, float max) { return Source().RangeFloat(min, max); }
};

}  // namespace rt
