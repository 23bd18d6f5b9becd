// SPDX-License-Identifier: MIT
#pragma once

#include <span>

namespace rt {

// Scales a rendered clip down, as a whole, when its loudest sample passes `ceiling`, so a busy passage
// never clips; quieter material is left as composed.
void LimitPeak(std::span<float> samples, float ceiling);

// Scales a clip so that its loudest sample sits exactly at `peak`; silence stays silent.
void NormalisePeak(std::span<float> samples, float peak);

// A gentle saturation for the final mix: straight below the knee, bending smoothly towards 1 above it,
// so loud overlaps compress instead of wrapping around.
float SoftClip(float x);

}  // namespace rt
