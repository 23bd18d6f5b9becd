// SPDX-License-Identifier: MIT
#include "runtime/audio/envelope.h"

#include <algorithm>

namespace rt {

// Works out an envelope's level at a given time without keeping state. HeldLevel gives the level
// as if the key were never let go; Level uses it up to the gate, then ramps from the level at the
// gate down to zero. An attack or decay of zero fails its strict comparison, so neither is divided
// by.
float Envelope::HeldLevel(double t) const {
    if (t < attack) return static_cast<float>(t / attack);
    t -= attack;
    if (t < decay) return static_cast<float>(1.0 - (1.0 - sustain) * (t / decay));
    return sustain;
}

float Envelope::Level(double t, double gate) const {
    if (t < 0.0) return 0.0f;
    if (t < gate) return HeldLevel(t);
    const double sinceRelease = t - gate;
    // This also catches a release of zero before the division below.
    if (sinceRelease >= release) return 0.0f;
    // With an attack of 0.1 and a gate of 0.05 this is 0.5, so the release falls from 0.5 and not
    // from the sustain level.
    const float from = HeldLevel(gate);
    return static_cast<float>(from * (1.0 - sinceRelease / release));
}

}  // namespace rt
