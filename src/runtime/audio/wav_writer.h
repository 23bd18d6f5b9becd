// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/audio/audio_clip.h"

namespace rt {

class Mixer;

// The bytes of a 16-bit PCM WAV file holding interleaved float samples (clamped to [-1, 1]).
std::vector<uint8_t> EncodeWav(std::span<const float> samples, int sampleRate, int channels);

// Writes a WAV file through a temporary file and a rename, so a reader never sees half a file.
// Returns false and fills `error` (when given) if the file could not be written.
bool WriteWav(const std::string& path, std::span<const float> samples, int sampleRate, int channels,
              std::string* error = nullptr);

// Runs the mixer for `seconds` and writes what it produced.
bool RenderMixerToWav(Mixer& mixer, double seconds, const std::string& path, std::string* error = nullptr);

// Plays one clip on a fresh stereo mixer for `seconds` (the clip's own length when seconds <= 0) and
// writes it: what `--music NAME --seconds N --wav FILE` and `--sound NAME` produce.
bool RenderClipToWav(const AudioClipPtr& clip, double seconds, bool loop, const std::string& path,
                     std::string* error = nullptr);

}  // namespace rt
