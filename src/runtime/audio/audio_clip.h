// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <future>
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
    AudioClip(std::string name, size_t frames, std::shared_future<std::vector<float>> pending);

    static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<float> samples);
    // A clip whose samples are still being made elsewhere: its length is known at once, and until the
    // samples arrive it is silent. Long tunes render this way so that start-up never waits for them.
    static std::shared_ptr<const AudioClip> MakePending(std::string name, size_t frames,
                                                        std::shared_future<std::vector<float>> pending);
    // Makes samples safe to mix: no NaN or infinity, nothing outside [-1, 1].
    static void Sanitise(std::vector<float>& samples);

    const std::string& Name() const { return name_; }
    size_t Frames() const { return frames_; }
    double LengthSeconds() const { return static_cast<double>(frames_) / kSampleRate; }
    bool Ready() const;
    // Empty while a pending clip is being made. Safe to call from the audio thread.
    std::span<const float> Samples() const;
    // Blocks until a pending clip is made (tests and WAV rendering want every sample).
    void Wait() const;

private:
    std::string name_;
    std::vector<float> samples_;
    size_t frames_ = 0;
    std::shared_future<std::vector<float>> pending_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace rt
