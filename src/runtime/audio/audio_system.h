// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "runtime/audio/audio_library.h"
#include "runtime/audio/mixer.h"

namespace rt {

// The scene's audio: every tune and sound by name, and the mixer the platform's device plays.
class AudioSystem {
public:
    explicit AudioSystem(int sampleRate = AudioClip::kSampleRate, int channels = 2)
        : mixer_(sampleRate, channels) {}

    AudioLibrary& Library() { return library_; }
    const AudioLibrary& Library() const { return library_; }
    Mixer& GetMixer() { return mixer_; }

private:
    AudioLibrary library_;
    Mixer mixer_;
};

}  // namespace rt
