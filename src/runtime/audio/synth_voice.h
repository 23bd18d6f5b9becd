// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>

#include "runtime/audio/instrument.h"

namespace rt {

// One note to sound: its pitch glides from startHz to endHz over the held time (tune notes keep both
// equal; sound effects use the glide for zips and falls).
struct VoiceNote {
    double startHz = 440.0;
    double endHz = 440.0;
    double gate = 0.25;  // seconds the key is held; the release follows
    float amplitude = 1.0f;
};

// How many frames the note sounds, release included.
size_t VoiceFrames(const Instrument& instrument, double gate);

// Adds the note into `out`, which starts at the note's first frame; a note longer than `out` is cut.
void RenderVoice(const Instrument& instrument, const VoiceNote& note, std::span<float> out);

}  // namespace rt
