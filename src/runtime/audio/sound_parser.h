// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio/audio_error.h"
#include "runtime/audio/sound_effect.h"

namespace rt {

struct SoundParseResult {
    std::vector<SoundEffect> sounds;  // every sound that was read without a problem
    std::vector<AudioError> errors;   // one for each sound that was not
};

// Reads the sound effects file: an object with one entry per sound. An entry holds instrument settings,
// "from", "to" and "duration" for a single note, or a "segments" list of such notes, in which case its
// own settings are the defaults of every segment.
SoundParseResult ParseSounds(std::string_view json, const std::string& file);

}  // namespace rt
