// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace rt {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
    // The mixer trusts clips to stay in range; a stray NaN would poison every voice it is mixed with.
    for (float& s : samples_) {
        s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    }
}

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace rt
