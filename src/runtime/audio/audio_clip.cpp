// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_clip.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace rt {

void AudioClip::Sanitise(std::vector<float>& samples) {
    // The mixer trusts clips to stay in range; a stray NaN would poison every voice it is mixed with.
    for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)), frames_(samples_.size()) {
    Sanitise(samples_);
}

AudioClip::AudioClip(std::string name, size_t frames, std::shared_future<std::vector<float>> pending)
    : name_(std::move(name)), frames_(frames), pending_(std::move(pending)) {}

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::MakePending(std::string name, size_t frames,
                                                        std::shared_future<std::vector<float>> pending) {
    return std::make_shared<const AudioClip>(std::move(name), frames, std::move(pending));
}

bool AudioClip::Ready() const {
    return !pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::span<const float> AudioClip::Samples() const {
    if (!pending_.valid()) return samples_;
    if (!Ready()) return {};
    const std::vector<float>& made = pending_.get();
    return std::span<const float>(made.data(), std::min(made.size(), frames_));
}

void AudioClip::Wait() const {
    if (pending_.valid()) pending_.wait();
}

}  // namespace rt
