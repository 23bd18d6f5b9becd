// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

// The voices of the sound chip we imitate.
enum class Waveform { kPulse, kTriangle, kSaw, kNoise };

std::optional<Waveform> WaveformFromName(std::string_view name);

// One tone generator. Pulse and saw edges are smoothed with a polynomial step (polyBLEP), which removes
// most of the fold-back whistle of high notes for a few multiplications a sample.
class Oscillator {
public:
    explicit Oscillator(Waveform wave) : wave_(wave) {}

    // The next sample in [-1, 1] at the given pitch; width is the pulse duty cycle (0..1).
    float Next(double frequencyHz, float width);

private:
    float NextNoise(double frequencyHz);

    Waveform wave_;
    double phase_ = 0.0;
    uint16_t lfsr_ = 0x4F3A;  // any non-zero start; a sparse one would open every note with a hiss gap
    double noiseClock_ = 0.0;
};

// Full-rate white noise for mixing a hiss into tones (snares, rumbles).
class NoiseSource {
public:
    float Next();

private:
    uint32_t state_ = 0x2545F491u;
};

}  // namespace rt
