// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "runtime/audio/audio_clip.h"
#include "runtime/audio/instrument.h"

namespace rt {

// One sounding part of an effect: a note on its own instrument that glides from one pitch to another.
struct SoundSegment {
    Instrument instrument;
    double fromHz = 440.0;
    double toHz = 440.0;
    double duration = 0.1;  // seconds held; the instrument's release follows
    double at = 0.0;        // start, seconds from the beginning of the effect
};

struct SoundEffect {
    std::string name;
    float volume = 0.8f;  // the loudest moment, as a share of full scale
    std::vector<SoundSegment> segments;
};

std::vector<float> RenderSoundSamples(const SoundEffect& sound);
AudioClipPtr RenderSound(const SoundEffect& sound);

}  // namespace rt
