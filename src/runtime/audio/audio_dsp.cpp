// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_dsp.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Level control for finished clips and for the final mix. LimitPeak and NormalisePeak find the
// loudest absolute sample and scale the whole clip by one factor, which keeps its shape, while
// SoftClip bends single samples and keeps no state between them.
constexpr float kKnee = 0.8f;
}  // namespace

namespace {
float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}
void Scale(std::span<float> samples, float scale) {
    for (float& s : samples) s *= scale;
}
}  // namespace

void LimitPeak(std::span<float> samples, float ceiling) {
    const float peak = Peak(samples);
    if (peak > ceiling) Scale(samples, ceiling / peak);
}

void NormalisePeak(std::span<float> samples, float peak) {
    const float current = Peak(samples);
    // The check keeps a silent clip from dividing by zero.
    if (current > 0.0f) Scale(samples, peak / current);
}

float SoftClip(float x) {
    if (!std::isfinite(x)) return 0.0f;
    const float magnitude = std::abs(x);
    if (magnitude <= kKnee) return x;
    // The part above the knee is squeezed into the 0.2 left below 1: an input of 1.0 gives 0.8 +
    // 0.2 * tanh(1), about 0.952. tanh has slope 1 at zero, so the curve leaves the straight part
    // without a kink.
    const float bent = kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee));
    return std::copysign(bent, x);
}

}  // namespace rt
