// SPDX-License-Identifier: MIT
#include "runtime/audio/oscillator.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/audio_clip.h"

namespace rt {

namespace {

constexpr double kRate = AudioClip::kSampleRate;

// The correction to subtract from a naive unit step that happened at phase 0, dt being the phase step.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

std::optional<Waveform> WaveformFromName(std::string_view name) {
    if (name == "pulse" || name == "square") return Waveform::kPulse;
    if (name == "triangle") return Waveform::kTriangle;
    if (name == "saw") return Waveform::kSaw;
    if (name == "noise") return Waveform::kNoise;
    return std::nullopt;
}

float Oscillator::Next(double frequencyHz, float width) {
    if (wave_ == Waveform::kNoise) return NextNoise(frequencyHz);
    const double dt = std::clamp(frequencyHz / kRate, 0.0, 0.5);
    const double p = phase_;
    double out = 0.0;
    switch (wave_) {
        case Waveform::kPulse: {
            const double w = std::clamp(static_cast<double>(width), 0.02, 0.98);
            // Less the pulse's average, so narrow pulses do not push the mix off centre, and scaled back
            // into [-1, 1] on its longer swing.
            const double average = 2.0 * w - 1.0;
            const double raw = (p < w ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(Wrap(p - w), dt);
            out = (raw - average) / (1.0 + std::abs(average));
            break;
        }
        case Waveform::kTriangle:
            out = 1.0 - 4.0 * std::abs(p - 0.5);
            break;
        case Waveform::kSaw:
            out = 2.0 * p - 1.0 - PolyBlep(p, dt);
            break;
        case Waveform::kNoise:
            break;
    }
    phase_ = Wrap(p + dt);
    return static_cast<float>(out);
}

// A 15-bit shift register clocked at a rate that follows the pitch, as chip noise channels do: low notes
// rumble, high notes hiss. The clock is capped at two shifts a sample to bound the work.
float Oscillator::NextNoise(double frequencyHz) {
    noiseClock_ += std::clamp(frequencyHz * 8.0 / kRate, 0.0, 2.0);
    while (noiseClock_ >= 1.0) {
        noiseClock_ -= 1.0;
        const uint16_t bit = (lfsr_ ^ (lfsr_ >> 1)) & 1u;
        lfsr_ = static_cast<uint16_t>((lfsr_ >> 1) | (bit << 14));
    }
    return (lfsr_ & 1u) ? 1.0f : -1.0f;
}

float NoiseSource::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
}

}  // namespace rt
