// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rt {

// A finished mono recording. Clips are built once and then shared read-only between the game thread
// and the audio thread, so nothing about them can change after construction.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples);

    static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    size_t Frames() const { return samples_.size(); }
    double LengthSeconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    std::span<const float> Samples() const { return samples_; }

private:
    std::string name_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace rt
