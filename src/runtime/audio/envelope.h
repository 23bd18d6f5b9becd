// SPDX-License-Identifier: MIT
#pragma once

namespace rt {

// Attack, decay, sustain, release with straight segments, as chip envelopes ramp. Times are seconds,
// the sustain a level 0..1. The gate is how long the key is held; the release starts from whatever level
// the envelope had reached then, so a note shorter than its attack fades out without a jump.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.05f;

    float Level(double t, double gate) const;
    // When a note held for `gate` seconds has fully died away.
    double End(double gate) const { return gate + release; }

private:
    float HeldLevel(double t) const;
};

}  // namespace rt
