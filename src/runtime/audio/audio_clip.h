// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace rt {

// A finished mono recording. Clips are built once and then shared read-only between the game thread
// and the audio thread. The one exception is a clip made on demand, whose samples exist only while
// somebody holds it (see Hold).
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    // Makes the samples of an on-demand clip on a thread of its own; once `cancelled` turns true
    // nobody wants them any more, and it may stop early and return anything.
    using Renderer = std::function<std::vector<float>(const std::atomic<bool>& cancelled)>;

    // Keeps an on-demand clip's samples alive: the first hold starts making them in the background,
    // and when the last hold goes they are let go (a render still running is called off). Holding
    // any other clip does nothing. Holds are taken and dropped on the game's frame thread.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(std::shared_ptr<const AudioClip> clip);
        Hold(Hold&& other) noexcept : clip_(std::move(other.clip_)) {}
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { Release(); }

    private:
        void Release();
        std::shared_ptr<const AudioClip> clip_;
    };

    AudioClip(std::string name, std::vector<float> samples);
    AudioClip(std::string name, size_t frames, std::shared_future<std::vector<float>> pending);
    AudioClip(std::string name, size_t frames, Renderer render);

    static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<float> samples);
    // A clip whose samples are still being made elsewhere: its length is known at once, and until the
    // samples arrive it is silent.
    static std::shared_ptr<const AudioClip> MakePending(std::string name, size_t frames,
                                                        std::shared_future<std::vector<float>> pending);
    // A clip of a known length whose samples are made only while it is held, so that a game with many
    // long tunes keeps in memory only the ones it plays.
    static std::shared_ptr<const AudioClip> MakeOnDemand(std::string name, size_t frames, Renderer render);
    // Makes samples safe to mix: no NaN or infinity, nothing outside [-1, 1].
    static void Sanitise(std::vector<float>& samples);

    const std::string& Name() const { return name_; }
    size_t Frames() const { return frames_; }
    double LengthSeconds() const { return static_cast<double>(frames_) / kSampleRate; }
    bool Ready() const;
    // Empty while a clip is being made, and while an on-demand clip is not held. Safe to call from the
    // audio thread.
    std::span<const float> Samples() const;
    // Blocks until the samples are made (tests and WAV rendering want every sample); an on-demand clip
    // must be held, or there is nothing to wait for.
    void Wait() const;
    // Whether an on-demand clip's samples are kept (or being made) now.
    bool InMemory() const;

private:
    struct Demand {
        Renderer render;
        mutable std::mutex mutex;
        int holds = 0;
        std::shared_ptr<std::atomic<bool>> cancelled;
        std::shared_future<std::vector<float>> made;
    };

    std::shared_future<std::vector<float>> Pending() const;
    void Take() const;
    void Give() const;

    std::string name_;
    std::vector<float> samples_;
    size_t frames_ = 0;
    std::shared_future<std::vector<float>> pending_;
    std::unique_ptr<Demand> demand_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace rt
